#pragma once

#include <ostream>
#include <string>

#include <gtest/gtest.h>

namespace table_rows {

// A table row that says what it shows. Rows derive from it, so that test names
// and failure messages print the name rather than the row's bytes, which hold
// addresses and would change the listed test names from build to build.
struct NamedRow {
    std::string name;
};

inline std::ostream& operator<<(std::ostream& out, const NamedRow& row) {
    return out << row.name;
}

}  // namespace table_rows

using table_rows::NamedRow;

// Names each test of a table after its row.
struct RowName {
    template <class Row>
    std::string operator()(const ::testing::TestParamInfo<Row>& info) const {
        return info.param.name;
    }
};

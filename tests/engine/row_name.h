#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

// Names each row of a parameterised test after the row's own name, so a
// failure says which reading went wrong.
struct RowName {
    template <class Row>
    std::string operator()(const ::testing::TestParamInfo<Row>& info) const {
        return std::string(info.param.name);
    }
};

namespace {

// Prints a row as its name rather than as raw bytes, which hold addresses
// and would change the listed test names from build to build. It shares the
// test file's unnamed namespace, where the rows live, so lookup finds it.
template <class Row>
requires requires(const Row& row) {
    row.name;
}
void PrintTo(const Row& row, std::ostream* out) {
    *out << row.name;
}

}  // namespace

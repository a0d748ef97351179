/*
 * Looks up a case table's row by name, and reads what a row expects a control to show. Both
 * functions throw std::invalid_argument when the name or control is missing.
 */
#include "tests/cases/page_case.h"

#include <algorithm>
#include <stdexcept>
#include <string>

const PageCase& CaseNamed(const std::vector<PageCase>& table, std::string_view name) {
    const auto found = std::find_if(table.begin(), table.end(),
                                    [name](const PageCase& row) { return row.name == name; });
    if (found == table.end()) {
        throw std::invalid_argument("no case named " + std::string(name));
    }
    return *found;
}

const std::string& ShownIn(const PageCase& row, std::string_view control) {
    // The first pair that names the control wins. The returned reference points into the row.
    for (const auto& [name, text] : row.shown) {
        if (name == control) {
            return text;
        }
    }
    throw std::invalid_argument(row.name + " shows nothing in " + std::string(control));
}

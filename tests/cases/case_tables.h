#pragma once

#include <string>
#include <vector>

#include "tests/cases/page_case.h"

// Every table of page cases by a name that says which, in tab order: the
// command-line and browser tests run them all.
struct CaseTable {
    std::string name;
    const std::vector<PageCase>& cases;
    bool inTheWindow = true;  // false: choices that only the arithmetic is given
};

const std::vector<CaseTable>& CaseTables();

// Every case of every table, each named by its table and its own name
// ("MetricWorked_Cm100_Eighth_FeetInches"): the tests of each layer run them all.
const std::vector<PageCase>& AllPageCases();

// Those a user can make in the window.
const std::vector<PageCase>& PageCasesInTheWindow();

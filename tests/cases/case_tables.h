#pragma once

#include <string>
#include <vector>

#include "tests/cases/page_case.h"

// Every table of page cases by a name that says which, in tab order: the
// command-line and browser tests run them all.
struct CaseTable {
    std::string name;
    const std::vector<PageCase>& cases;
};

const std::vector<CaseTable>& CaseTables();

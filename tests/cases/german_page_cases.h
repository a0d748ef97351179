#pragma once

#include <string>
#include <vector>

#include "tests/cases/page_case.h"

// The seven pages in German, run with LanguageGuard german("de"): the texts
// the window shows after Convert, with German results ("3 Fuß 3 3/8 Zoll")
// and a rewritten box's decimal comma ("7 1/2" becomes "7,5"). The values are
// typed as every front end takes them, the command line too: with no decimal
// comma, which only the window and the browser read.
namespace german_page_cases {

const std::vector<PageCase>& Conversions();

// A value that the command line and the browser refuse, or that gives them no
// result, and why, in German: the strict reader's problem of the first value
// it refuses, in the order of the page's values (pages/page_values.h), or
// else WhyEmpty's reason. The case says what the window shows instead, where
// the window can be given the value at all.
struct Refusal : PageCase {
    std::string problem;
};

const std::vector<Refusal>& Refusals();

}  // namespace german_page_cases

#include "tests/conversions/page_arithmetic.h"

// The one test of every page's table; each page's test file instantiates it
// with that page's groups of cases.
TEST_P(PageArithmetic, GivesTheTextsThePageShows) {
    ExpectConversion(GetParam());
}

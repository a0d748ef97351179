#include "tests/conversions/page_arithmetic.h"
#include "tests/cases/case_tables.h"

// Every case of every page's table through the page's arithmetic.
TEST_P(PageArithmetic, GivesTheTextsThePageShows) {
    ExpectConversion(GetParam());
}

INSTANTIATE_TEST_SUITE_P(PageTables, PageArithmetic, ::testing::ValuesIn(AllPageCases()),
                         RowName());

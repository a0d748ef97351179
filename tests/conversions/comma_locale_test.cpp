// The C library's numeric locale must not reach any page: under a locale that
// writes "3,5" every page still reads "3.5" and writes its usual texts.
#include <clocale>
#include <string_view>

#include <gtest/gtest.h>

#include "tests/cases/case_tables.h"
#include "tests/conversions/page_arithmetic.h"

namespace {

class UnderCommaLocale : public ::testing::TestWithParam<PageCase> {
  protected:
    void SetUp() override {
        ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr)
            << "The de_DE.UTF-8 locale is missing; scripts/setup.sh generates it (run it as root).";
        ASSERT_EQ(std::string_view(std::localeconv()->decimal_point), ",")
            << "de_DE.UTF-8 should use a decimal comma, or this test proves nothing";
    }
    void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

TEST_P(UnderCommaLocale, PageReadsAndWritesAsEverywhere) {
    ExpectConversion(GetParam());
}

INSTANTIATE_TEST_SUITE_P(PageTables, UnderCommaLocale, ::testing::ValuesIn(AllPageCases()),
                         RowName());

}  // namespace

/*
 * Checks FixedDecimalsText, which writes a number's text with exactly the given count of decimals.
 * It pads with zeros, leaves out a zero integer part even after a minus sign, and expands exponent
 * forms into plain digits. Each Pattern row becomes one instantiated test, named through RowName.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "pages/arithmetic/fixed_decimals.h"
#include "tests/cases/feet_inches_to_metric_cases.h"
#include "tests/conversions/page_arithmetic.h"

namespace {

using namespace feet_inches_to_metric_cases;

// One row: the number text given to FixedDecimalsText, the decimals wanted, and the exact text
// expected back.
struct Pattern : NamedRow {
    std::string numberText;
    int decimals;
    std::string written;
};

class FixedDecimals : public ::testing::TestWithParam<Pattern> {};

TEST_P(FixedDecimals, WritesExactlyTheDecimals) {
    const Pattern& row = GetParam();
    EXPECT_EQ(FixedDecimalsText(row.numberText, row.decimals), row.written);
}

// For example, "-2.5E-03" at 4 decimals expands to -0.0025 and, with its zero integer part left
// out, is written "-.0025"; "1" at 2 decimals is padded to "1.00".
const std::vector<Pattern> kPatterns{
    {"TwoDecimalsKept", "167.64", 2, "167.64"},
    {"ZeroIntegerPartLeftOut", "0.3", 2, ".30"},
    {"WholeNumberPadded", "1", 2, "1.00"},
    {"Zero", "0", 2, ".00"},
    {"FourDecimals", "0.0381", 4, ".0381"},
    {"SmallestFourDecimalValue", "0.0001", 4, ".0001"},
    {"NegativeBelowOne", "-0.25", 2, "-.25"},
    {"NegativeAboveOne", "-60.96", 2, "-60.96"},
    {"FifteenDigitsPadded", "123456789012.346", 4, "123456789012.3460"},
    {"ExponentExpanded", "1.5E+20", 2, "150000000000000000000.00"},
    {"ExponentOfWholeMantissa", "3E+15", 4, "3000000000000000.0000"},
    {"SmallExponent", "1E-02", 2, ".01"},
    {"NegativeExponent", "-2.5E-03", 4, "-.0025"},
};
INSTANTIATE_TEST_SUITE_P(Patterns, FixedDecimals, ::testing::ValuesIn(kPatterns), RowName());

}  // namespace

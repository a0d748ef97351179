/*
 * Tests the text helpers: Fill puts named values into {name} places, CountWord picks the singular
 * or plural word, and FixedText writes a number with a set count of decimals, rounding halves to
 * the even digit.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/number_text.h"
#include "engine/wording.h"
#include "tests/support/row_name.h"

namespace {

TEST(FillTest, PutsEachValueInItsPlace) {
    EXPECT_EQ(Fill("{percent} % (1 in {run})", {{"percent", "2.00"}, {"run", "50.0"}}),
              "2.00 % (1 in 50.0)");
    // A place named twice is filled both times.
    EXPECT_EQ(Fill("{a}{a} and {b}", {{"a", "x"}, {"b", "y"}}), "xx and y");
}

TEST(FillTest, LeavesAPlaceWithoutValueAndStrayBracesAsWritten) {
    EXPECT_EQ(Fill("{known} {unknown}", {{"known", "k"}}), "k {unknown}");
    EXPECT_EQ(Fill("a { b", {}), "a { b");
    EXPECT_EQ(Fill("a } b {", {}), "a } b {");
}

TEST(CountWordTest, IsSingularForOneAlone) {
    EXPECT_EQ(CountWord(1, "degree", "degrees"), "degree");
    EXPECT_EQ(CountWord(0, "degree", "degrees"), "degrees");
    // Only exactly 1 is singular; 0, fractions such as 1.5 and negatives all take the plural.
    EXPECT_EQ(CountWord(1.5, "degree", "degrees"), "degrees");
    EXPECT_EQ(CountWord(-1, "degree", "degrees"), "degrees");
}

struct Fixed : NamedRow {
    double value;
    int decimals;
    std::string text;
};

const Fixed kFixed[] = {
    {"PadsWithZeros", 2, 2, "2.00"},
    {"ExactTieGoesToTheEvenDigit", 0.125, 2, "0.12"},
    {"TieUpToTheEvenDigit", 0.375, 2, "0.38"},
    {"BinaryNoiseDecides", 2.675, 2, "2.67"},
    {"NegativeKeepsItsSign", -3.456, 1, "-3.5"},
    {"NegativeRoundingToZeroLosesItsSign", -0.001, 2, "0.00"},
    {"NoDecimals", 41.5, 0, "42"},
    {"Large", 1234567.25, 1, "1234567.2"},
};

class FixedTextTest : public ::testing::TestWithParam<Fixed> {};

TEST_P(FixedTextTest, WritesExactlyThatManyDecimals) {
    EXPECT_EQ(FixedText(GetParam().value, GetParam().decimals), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Numbers, FixedTextTest, ::testing::ValuesIn(kFixed), RowName());

// Infinity gives an empty string, not a spelled-out word.
TEST(FixedTextTest, WritesNothingForInfinity) {
    EXPECT_EQ(FixedText(std::numeric_limits<double>::infinity(), 2), "");
}

}  // namespace

/*
 * Checks the two readers. LeadingNumber reads the longest number prefix of a text and falls back
 * to 0. StrictNumber accepts only a complete number and otherwise gives no value. LeadingNumber
 * drops blanks, tabs and line feeds inside a number but stops at a carriage return, takes "d" or
 * "D" as an exponent letter, and reads anything beyond the double range as 0. StrictNumber trims
 * only spaces, refuses words, hexadecimal, fractions and overflow, yet turns underflow into 0. The
 * long-text tests show that every digit counts, however many there are.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "engine/number_text.h"
#include "tests/support/row_name.h"

namespace {

struct LeadingCase : NamedRow {
    std::string_view text;
    double value;
};

// Traced examples: in "3 1/2" the blank is dropped and the slash stops the reading, so "31" gives
// 31. " - 1 . 5 e 2 " becomes -1.5e2 = -150. In "1e+x" the exponent has no digits and is ignored,
// leaving 1.
const LeadingCase kLeadingCases[] = {
    {"DigitsThenLetters", "12abc", 12},
    {"CommaIsNoDecimalPoint", "1,5", 1},
    {"NoDigitsBeforePoint", ".5", 0.5},
    {"NegativeWithoutDigitsBeforePoint", "-.5", -0.5},
    {"Negative", "-2", -2},
    {"PlusSign", "+3", 3},
    {"Exponent", "2.5e1", 25},
    {"ExponentWithSign", "2.5E+1", 25},
    {"ExponentLetterD", "1d2", 100},
    {"ExponentLetterCapitalDNegative", "1D-2", 0.01},
    {"ExponentLetterWithoutDigits", "1e", 1},
    {"ExponentSignWithoutDigits", "1e+x", 1},
    {"TrailingPoint", "5.", 5},
    {"SecondPointStops", "1.2.3", 1.2},
    {"EmptyText", "", 0},
    {"LettersOnly", "abc", 0},
    {"CurrencyBeforeDigits", "$12", 0},
    {"PointAlone", ".", 0},
    {"SignAlone", "-", 0},
    {"TwoSigns", "+-1", 0},
    {"BlanksInsideAreDropped", "1 000", 1000},
    {"TabsAndLineFeedsAreDropped", "\t3\n4", 34},
    {"BlanksAroundSignAndExponent", " - 1 . 5 e 2 ", -150},
    {"CarriageReturnStops", "3\r4", 3},
    {"HexPrefixReadsZero", "0x1A", 0},
    {"InfinityWordIsNoNumber", "inf", 0},
    {"NanWordIsNoNumber", "nan", 0},
    {"BeyondRangeReadsZero", "1e400", 0},
    {"NegativeBeyondRangeReadsZero", "-1D999", 0},
    {"HugeExponentReadsZero", "1e99999999999999999999", 0},
    {"TooSmallReadsZero", "1e-400", 0},
    {"ZeroWithHugeExponent", "0e99999999999999999999", 0},
    {"Subnormal", "4e-320", 4e-320},
    {"LargestDouble", "1.7976931348623157e308", 1.7976931348623157e308},
    {"MixedNumberTextReadsDigitsOnly", "3 1/2", 31},
};

class LeadingNumberTest : public ::testing::TestWithParam<LeadingCase> {};

TEST_P(LeadingNumberTest, ReadsTheLongestNumberPrefix) {
    const double value = LeadingNumber(GetParam().text);
    EXPECT_EQ(value, GetParam().value);
    // EXPECT_EQ counts 0 and -0 as equal, so the sign is compared separately. The zero rows expect
    // +0, so "-1D999", which is beyond range, must give +0.
    EXPECT_EQ(std::signbit(value), std::signbit(GetParam().value));
}

INSTANTIATE_TEST_SUITE_P(Texts, LeadingNumberTest, ::testing::ValuesIn(kLeadingCases), RowName());

TEST(LeadingNumberSignTest, MinusZeroKeepsItsSign) {
    EXPECT_TRUE(std::signbit(LeadingNumber("-0")));
    // Underflow keeps the minus sign, so "-1e-400" gives -0, while overflow of "-1D999" gives +0.
    EXPECT_TRUE(std::signbit(LeadingNumber("-1e-400")));
}

// Texts of any length: the digits beyond what a double holds still count
// towards the magnitude.
TEST(LeadingNumberLongTextTest, HundredThousandDigitsOfMantissaAreReadExactly) {
    const std::string zeros(100'000, '0');
    // A 1 followed by 100,000 zeros is 10^100000, and scaling by 10^-100000 gives exactly 1 only
    // if none of those digits is lost.
    EXPECT_EQ(LeadingNumber("1" + zeros + "e-100000"), 1);
    // "0." followed by 100,000 zeros and a 1 is 10^-100001, which the exponent 100001 brings back
    // to 1.
    EXPECT_EQ(LeadingNumber("0." + zeros + "1e100001"), 1);
    EXPECT_EQ(LeadingNumber(zeros + "7.25"), 7.25);
}

TEST(LeadingNumberLongTextTest, HundredThousandDigitsBeyondRangeReadZero) {
    const std::string ones(100'000, '1');
    // A 100,000-digit number lies far beyond the double range, so it reads as 0.
    EXPECT_EQ(LeadingNumber(ones), 0);
    EXPECT_EQ(LeadingNumber("-" + ones + ".5"), 0);
    // Five at the 100,001st decimal place is far below the smallest subnormal, so it reads as 0.
    EXPECT_EQ(LeadingNumber("0." + std::string(100'000, '0') + "5"), 0);
}

struct StrictCase : NamedRow {
    std::string_view text;
    std::optional<double> value;
};

// Underflow and overflow are treated differently here: "1e-400" is accepted as 0, while "1e400"
// and "-1D999" are refused. The tab row shows that only spaces are trimmed.
const StrictCase kStrictCases[] = {
    {"Integer", "12", 12},
    {"SurroundingSpaces", " 12 ", 12},
    {"PlusSign", "+3", 3},
    {"NegativeDecimal", "-2.5", -2.5},
    {"NoDigitsBeforePoint", "-.5", -0.5},
    {"TrailingPoint", "5.", 5},
    {"Exponent", "1E5", 1e5},
    {"ExponentLetterD", "1d5", 1e5},
    {"ExponentWithNegativeSign", "15e-6", 15e-6},
    {"TooSmallIsZero", "1e-400", 0},
    {"TooSmallWithLongMantissaIsZero", "0.000000000000000000001e-390", 0},
    {"InfinityWord", "inf", std::nullopt},
    {"NanWord", "nan", std::nullopt},
    {"Hexadecimal", "0x1A", std::nullopt},
    {"HexadecimalFloat", "0x1p3", std::nullopt},
    {"ExponentWithoutDigits", "1e", std::nullopt},
    {"TwoSigns", "+-1", std::nullopt},
    {"Empty", "", std::nullopt},
    {"SpaceOnly", " ", std::nullopt},
    {"TwoPoints", "1.2.3", std::nullopt},
    {"SpaceInside", "1 2", std::nullopt},
    {"PointAlone", ".", std::nullopt},
    {"SignAlone", "-", std::nullopt},
    {"TrailingLetter", "3a", std::nullopt},
    {"Fraction", "1/2", std::nullopt},
    {"Comma", "1,5", std::nullopt},
    {"TabIsNotTrimmed", "\t1", std::nullopt},
    {"BeyondRange", "1e400", std::nullopt},
    {"NegativeBeyondRange", "-1D999", std::nullopt},
};

class StrictNumberTest : public ::testing::TestWithParam<StrictCase> {};

TEST_P(StrictNumberTest, AcceptsOnlyACompleteNumber) {
    EXPECT_EQ(StrictNumber(GetParam().text), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Texts, StrictNumberTest, ::testing::ValuesIn(kStrictCases), RowName());

TEST(StrictNumberLongTextTest, LargeMantissaWithNegativeExponentIsJudgedByItsMagnitude) {
    const std::string zeros(400, '0');
    // 10^400 times 10^-5 is 10^395, beyond range, so it is refused. With e-400 it is exactly 1.
    // "0." followed by 400 zeros and a 1 is 10^-401, and times 10^10 that is 10^-391, below the
    // smallest subnormal, so it gives 0.
    EXPECT_EQ(StrictNumber("1" + zeros + "e-5"), std::nullopt);
    EXPECT_EQ(StrictNumber("1" + zeros + "e-400"), 1);
    EXPECT_EQ(StrictNumber("0." + zeros + "1e10"), 0);
}

}  // namespace

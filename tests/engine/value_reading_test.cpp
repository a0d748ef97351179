/*
 * Checks that the command line and the window agree on typed values. CheckNumber trims blanks
 * around a text and either hands over the trimmed text with its value or gives a problem. For each
 * accepted text, ReadMixedNumber on the handed-over text must give the same value, so no text is
 * passed that the window would read otherwise. Refused rows are texts the window would still read,
 * with a part dropped, joined or zeroed. CheckFractionEntry accepts only list entries, and
 * CheckCustomRatio keeps R from 1 to 1000.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/value_reading.h"
#include "pages/arithmetic/typed_number.h"
#include "tests/support/row_name.h"

namespace {

// A text the command line accepts, and the number the window reads from it.
struct AcceptedValue : NamedRow {
    std::string text;
    std::string_view handedOver;  // the text less the blanks around it
    double windowReads;
};

// Traced values: "-3 1/2" is -3.5, "2.5 1/2" is 2.5 + 0.5 = 3, and "1.5/2" is 0.75. "1e-400" is
// accepted as 0, unlike "1e400".
const AcceptedValue kAcceptedValues[] = {
    {"Whole", "3", "3", 3},
    {"Negative", "-2.5", "-2.5", -2.5},
    {"PlusSign", "+3", "+3", 3},
    {"NoDigitBeforePoint", ".5", ".5", 0.5},
    {"NoDigitAfterPoint", "5.", "5.", 5},
    {"Exponent", "1.5E3", "1.5E3", 1500},
    {"ExponentLetterD", "1D3", "1D3", 1000},
    {"SmallExponent", "2.5e-3", "2.5e-3", 0.0025},
    {"TooSmallToHoldIsZero", "1e-400", "1e-400", 0},
    {"Fraction", "3/4", "3/4", 0.75},
    {"NegativeFraction", "-3/4", "-3/4", -0.75},
    {"DecimalNumerator", "1.5/2", "1.5/2", 0.75},
    {"MixedNumber", "5 1/2", "5 1/2", 5.5},
    {"NegativeMixedNumberIsExtended", "-3 1/2", "-3 1/2", -3.5},
    {"MinusZeroMixedNumber", "-0 1/2", "-0 1/2", -0.5},
    {"ZeroWholePart", "0 3/8", "0 3/8", 0.375},
    {"SpacesBeforeNumerator", "3   1/2", "3   1/2", 3.5},
    {"DecimalWholePart", "2.5 1/2", "2.5 1/2", 3},
    {"BlanksAround", " \t5 1/2 \t", "5 1/2", 5.5},
    {"LargestDouble", "1.7976931348623157e308", "1.7976931348623157e308", 1.7976931348623157e308},
};

class AcceptedValues : public ::testing::TestWithParam<AcceptedValue> {};

TEST_P(AcceptedValues, AreHandedOverAsTheWindowReadsThem) {
    const ValueCheck check = CheckNumber(GetParam().text);
    EXPECT_EQ(check.problem, "");
    EXPECT_EQ(check.text, GetParam().handedOver);
    // EXPECT_DOUBLE_EQ allows four units in the last place, so a value may differ from the decimal
    // literal by rounding.
    EXPECT_DOUBLE_EQ(ReadMixedNumber(check.text), GetParam().windowReads);
    EXPECT_DOUBLE_EQ(check.value, GetParam().windowReads);
}

INSTANTIATE_TEST_SUITE_P(Numbers, AcceptedValues, ::testing::ValuesIn(kAcceptedValues), RowName());

constexpr std::string_view kNotANumber = "is not a number, a fraction or a mixed number";
constexpr std::string_view kOutOfRange = "lies beyond the range of numbers";
constexpr std::string_view kRatioOutOfRange = "a custom ratio 1:R needs R from 1 to 1000";

// A text the window reads as some number, which the command line refuses.
struct RefusedValue : NamedRow {
    std::string text;
    std::string_view problem;
};

const RefusedValue kRefusedValues[] = {
    {"Empty", "", "is empty"},
    {"BlanksOnly", " \t ", "is empty"},
    {"Letters", "abc", kNotANumber},
    {"TrailingLetters", "12abc", kNotANumber},
    {"TrailingUnit", "98.6F", kNotANumber},
    {"CommaDecimal", "1,5", kNotANumber},
    {"DigitGroups", "1 000", kNotANumber},
    {"TwoSigns", "+-3", kNotANumber},
    {"Infinity", "inf", kNotANumber},
    {"NotANumber", "nan", kNotANumber},
    {"Hexadecimal", "0x1p3", kNotANumber},
    {"ExponentWithoutDigits", "1e", kNotANumber},
    {"NulInside", std::string("3\0", 2), kNotANumber},
    {"NonAsciiFraction", "5\xC2\xBD", kNotANumber},
    // The window reads these with a part dropped or joined.
    {"SpaceBeforeSlash", "3 /4", kNotANumber},
    {"SpaceAfterSlash", "3/ 4", kNotANumber},
    {"SpaceInsideNumerator", "3 1 1/2", kNotANumber},
    {"TabBetweenWholeAndFraction", "3\t1/2", kNotANumber},
    {"SignedNumeratorOfMixedNumber", "3 -1/2", kNotANumber},
    {"SignedDenominator", "3/-4", kNotANumber},
    {"SecondSlash", "1/2/3", kNotANumber},
    {"SpaceAfterFraction", "1/2 3", kNotANumber},
    {"LettersAsWholePart", "x 1/2", kNotANumber},
    {"EmptyDenominator", "3 1/", kNotANumber},
    {"EmptyNumerator", "/2", kNotANumber},
    {"ZeroDenominator", "3 1/0", "has a denominator of 0"},
    {"ZeroDenominatorAlone", "1/0.0", "has a denominator of 0"},
    // The window reads these as 0 or drops the fraction.
    {"BeyondDoubleRange", "1e400", kOutOfRange},
    {"NegativeBeyondDoubleRange", "-2e308", kOutOfRange},
    {"WholePartBeyondRange", "1e999 1/2", kOutOfRange},
    {"QuotientBeyondRange", "1/1e-320", kOutOfRange},
    {"SumBeyondRange", "1.7e308 1e308/1", kOutOfRange},
};

class RefusedValues : public ::testing::TestWithParam<RefusedValue> {};

TEST_P(RefusedValues, AreRefusedWithTheReason) {
    EXPECT_EQ(CheckNumber(GetParam().text).problem, GetParam().problem);
}

INSTANTIATE_TEST_SUITE_P(Numbers, RefusedValues, ::testing::ValuesIn(kRefusedValues), RowName());

struct FractionEntry : NamedRow {
    std::string_view text;
    bool listed;
};

// Only the 32nds from 1/32 to 31/32 in lowest terms, and "(none)", are listed. "2/4" is not in
// lowest terms, and "32/32" is a whole inch; blanks around an entry are trimmed.
const FractionEntry kFractionEntries[] = {
    {"NoFraction", "(none)", true},
    {"FirstOfTheList", "1/32", true},
    {"LastOfTheList", "31/32", true},
    {"Eighths", "3/8", true},
    {"BlanksAround", " 3/8\t", true},
    {"NotInLowestTerms", "2/4", false},
    {"FinerThanTheList", "1/64", false},
    {"WholeInch", "32/32", false},
    {"Decimal", "0.375", false},
    {"TrailingLetter", "3/8x", false},
    {"Empty", "", false},
};

class FractionEntries : public ::testing::TestWithParam<FractionEntry> {};

TEST_P(FractionEntries, AreTheEntriesOfTheList) {
    // Only whether a problem exists is compared, not its wording.
    EXPECT_EQ(CheckFractionEntry(GetParam().text).problem.empty(), GetParam().listed);
}

INSTANTIATE_TEST_SUITE_P(List, FractionEntries, ::testing::ValuesIn(kFractionEntries), RowName());

// The ratio R of a custom scale 1:R, which the window clamps to 1 .. 1000.
struct CustomRatio : NamedRow {
    std::string_view text;
    std::string_view problem;
};

// "1" and "1000" are accepted, so both bounds are inclusive. "87/2" is refused as not a number
// rather than read as 43.5, and "1e400" gets the number-range message, not the ratio one.
const CustomRatio kCustomRatios[] = {
    {"Smallest", "1", ""},
    {"Largest", "1000", ""},
    {"Decimal", " 87.1\t", ""},
    {"Exponent", "1E3", ""},
    {"BelowOne", "0.5", kRatioOutOfRange},
    {"Zero", "0", kRatioOutOfRange},
    {"Negative", "-87", kRatioOutOfRange},
    {"AboveThousand", "1000.001", kRatioOutOfRange},
    {"Fraction", "87/2", kNotANumber},
    {"Letters", "HO", kNotANumber},
    {"BeyondDoubleRange", "1e400", kOutOfRange},
    {"Empty", "", "is empty"},
};

class CustomRatios : public ::testing::TestWithParam<CustomRatio> {};

TEST_P(CustomRatios, LieFromOneToAThousand) {
    EXPECT_EQ(CheckCustomRatio(GetParam().text).problem, GetParam().problem);
}

INSTANTIATE_TEST_SUITE_P(Scales, CustomRatios, ::testing::ValuesIn(kCustomRatios), RowName());

}  // namespace

/*
 * Checks that ParseMixedNumber rewrites a text containing "/" as one plain number and leaves every
 * other text as it is. Each row gives the text before and after. A rewritten text must also be
 * accepted by StrictNumber and written back unchanged by NumberText, so its output is always a
 * number the engine reads exactly. Two further tests place separators tens of thousands of
 * characters into the text and use a whole part too long for a double.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "engine/mixed_number.h"
#include "engine/number_text.h"
#include "tests/support/row_name.h"

namespace {

struct MixedCase : NamedRow {
    std::string_view before;
    std::string_view after;
};

// Traced examples: "2.5 1/2" is 2.5 + 0.5 = 3. "-3 1/2" extends the negative whole part to -3.5,
// not -2.5, while "3 -1/2" adds -0.5 to give 2.5. In "1/2 3" the blank after the slash is dropped,
// so the denominator is 23 and 1/23 gives 0.0434782608695652. "3 1/2 5" has denominator 25, so it
// gives 3 + 0.04 = 3.04. The tab in "3\t1/2" is no separator, so "31/2" gives 15.5.
const MixedCase kMixedCases[] = {
    // The worked examples.
    {"ThreeAndAHalf", "3 1/2", "3.5"},
    {"TenAndThreeQuarters", "10 3/4", "10.75"},
    {"FiveAndSevenSixteenths", "5 7/16", "5.4375"},
    {"ThirdIsCutToFifteenDigits", "1 1/3", "1.33333333333333"},
    {"TwoThirdsLastDigitRounded", "2 2/3", "2.66666666666667"},
    {"WholePartWithDecimals", "2.5 1/2", "3"},
    {"TwoSpacesBeforeNumerator", "3  1/2", "3.5"},
    {"LeadingSpaceMeansNoWholePart", " 3/4", "0.75"},
    {"WholePartWithoutDigits", "x 1/2", "0.5"},
    {"ZeroDenominator", "3 1/0", "3"},
    {"EmptyDenominator", "3 1/", "3"},
    {"DenominatorWithTrailingSpace", "3 1/2 ", "3.5"},
    {"LetterDenominator", "3 5/abc", "3"},
    {"NegativeWholePartIsExtended", "-3 1/2", "-3.5"},
    {"NegativeZeroWholePartIsExtended", "-0 1/2", "-0.5"},
    {"NegativeNumeratorIsSubtracted", "3 -1/2", "2.5"},
    // Without a "/" the text stays as it is.
    {"PlainNumberUnchanged", "12.5", "12.5"},
    {"LettersUnchanged", "abc", "abc"},
    {"EmptyUnchanged", "", ""},
    {"SpacesUnchanged", "   ", "   "},
    // Texts outside the mixed-number form, read naturally.
    {"FractionWithoutWholePart", "3/4", "0.75"},
    {"HalfWithoutWholePart", "1/2", "0.5"},
    {"SpaceAfterSlashJoinsDenominator", "1/2 3", "0.0434782608695652"},
    {"BlankInsideDenominatorIsDropped", "3 1/2 5", "3.04"},
    {"DenominatorWithTrailingJunk", "3 1/2x", "3.5"},
    {"NumeratorWithoutDigits", "3 a/2", "3"},
    {"EmptyNumerator", "3 /2", "3"},
    {"SecondSlashEndsDenominator", "1 2/3/4", "1.66666666666667"},
    {"TabIsNoSeparator", "3\t1/2", "15.5"},
    {"NumeratorBeyondRangeReadsZero", "3 1e400/2", "3"},
    {"WholePartBeyondRangeReadsZero", "1e400 1/2", "0.5"},
    // A fraction or a sum beyond the double range leaves the whole part alone.
    {"QuotientBeyondRange", "5 1e308/1e-308", "5"},
    {"QuotientBeyondRangeOfSubnormal", "5 1/4e-320", "5"},
    {"SumBeyondRange", "1e308 1e308/1", "1E+308"},
    {"NegativeSumBeyondRange", "-1e308 1e308/1", "-1E+308"},
    {"LargestWholePartStaysReadable", "1.7976931348623157e308 0/1", "1.79769313486231E+308"},
};

class ParseMixedNumberTest : public ::testing::TestWithParam<MixedCase> {};

// Every text with a "/" becomes a plain number that reads back by itself.
TEST_P(ParseMixedNumberTest, RewritesTheTextAsAReadableNumber) {
    const std::string after = ParseMixedNumber(std::string(GetParam().before));
    EXPECT_EQ(after, GetParam().after);
    // Texts without "/" come back unchanged and need not be numbers ("abc", ""), so only rewritten
    // texts are read back.
    if (GetParam().before.find('/') != std::string_view::npos) {
        const std::optional<double> value = StrictNumber(after);
        ASSERT_TRUE(value.has_value()) << after;
        EXPECT_EQ(NumberText(*value), after);
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, ParseMixedNumberTest, ::testing::ValuesIn(kMixedCases), RowName());

// Positions have no limit: a space or "/" far into a long text still counts.
TEST(ParseMixedNumberLongTextTest, SeparatorsBeyondThirtyTwoThousandCharacters) {
    // Leading zeros leave the whole part at 3, so only the separators' positions move past forty
    // thousand characters.
    const std::string zeros(40'000, '0');
    EXPECT_EQ(ParseMixedNumber(zeros + "3 1/2"), "3.5");
    EXPECT_EQ(ParseMixedNumber("3 " + std::string(40'000, ' ') + "1/2"), "3.5");
    EXPECT_EQ(ParseMixedNumber("3 1/" + zeros + "2"), "3.5");
}

TEST(ParseMixedNumberLongTextTest, HundredThousandDigitWholePartBeyondRange) {
    // A 100,000-digit whole part lies beyond the double range and reads as zero, leaving only the
    // fraction 0.5, as in the "1e400 1/2" row.
    EXPECT_EQ(ParseMixedNumber(std::string(100'000, '9') + " 1/2"), "0.5");
}

}  // namespace

#include "pages/arithmetic/feet_inches_to_metric.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "pages/arithmetic/fixed_decimals.h"
#include "tests/conversions/row_name.h"

namespace {

enum Unit : Globals::Choice { kMeters, kCm, kMm };
enum Decimals : Globals::Choice { kWhole, kTwo, kFour };

struct Reading : NamedRow {
    std::string feet, inches, fraction;
    Globals::Choice unit, decimals;
    std::string result;
};

class FeetInchesToMetric : public ::testing::TestWithParam<Reading> {};

TEST_P(FeetInchesToMetric, WritesResultAndKeepsTypedText) {
    const Reading& row = GetParam();
    Globals state;
    state.ConvertTo2Choice = row.unit;
    state.RoundSelectChoice = row.decimals;
    FeetInchesToMetricBoxes boxes{row.feet, row.inches, row.fraction, "old result"};

    ConvertFeetInchesToMetric(state, boxes);

    EXPECT_EQ(boxes.OutputValue2, row.result);
    EXPECT_EQ(boxes.InputFeet, row.feet);
    EXPECT_EQ(boxes.InputInches, row.inches);
    EXPECT_EQ(boxes.InputFraction, row.fraction);
}

const std::vector<Reading> kWorkedExamples{
    {"FiveFeetSix", "5", "6", "(none)", kCm, kTwo, "167.64 centimeters"},
    {"HalfInchInMeters", "0", "1", "1/2", kMeters, kFour, ".0381 meter"},
    {"SixFeetWholeMillimeters", "6", "0", "(none)", kMm, kWhole, "1829 millimeters"},
    {"RoundsToOneMeter", "3", "3", "3/8", kMeters, kTwo, "1.00 meter"},
    {"BelowHalfAMeterReadsZero", "1", "", "(none)", kMeters, kWhole, "0 meter"},
    {"EmptyBoxesReadZero", "", "", "(none)", kCm, kTwo, ".00 centimeter"},
    {"OneAndAHalfIsSingular", "4", "11", "(none)", kMeters, kTwo, "1.50 meter"},
    {"TwelveFeet", "12", "0", "(none)", kMeters, kTwo, "3.66 meters"},
    {"SixteenthFraction", "0", "10", "1/16", kCm, kTwo, "25.56 centimeters"},
    {"FractionAlone", "", "", "3/8", kMm, kFour, "9.5250 millimeters"},
    {"NegativeKeepsSignAndSingular", "-2", "", "(none)", kCm, kTwo, "-60.96 centimeter"},
};
INSTANTIATE_TEST_SUITE_P(WorkedExamples, FeetInchesToMetric, ::testing::ValuesIn(kWorkedExamples),
                         RowName<Reading>);

const std::vector<Reading> kTypedTexts{
    {"MixedInchesCountFiveAndAHalf", "0", "5 1/2", "(none)", kCm, kTwo, "13.97 centimeters"},
    {"MixedFeet", "1 1/2", "0", "(none)", kCm, kTwo, "45.72 centimeters"},
    {"DecimalFeet", "1.5", "", "(none)", kCm, kTwo, "45.72 centimeters"},
    {"LeadingNumbersOnly", "5ft", "abc", "(none)", kCm, kTwo, "152.40 centimeters"},
    {"NoEntrySelectedIsNoFraction", "5", "6", "", kCm, kTwo, "167.64 centimeters"},
    {"ElevenThirtySeconds", "0", "0", "11/32", kMm, kFour, "8.7312 millimeters"},
};
INSTANTIATE_TEST_SUITE_P(TypedTexts, FeetInchesToMetric, ::testing::ValuesIn(kTypedTexts),
                         RowName<Reading>);

// The plural looks at the rounded value, and the pattern writes the decimals.
const std::vector<Reading> kRoundedValues{
    {"RoundsUpToTwoMeters", "0", "78.58267716535433", "(none)", kMeters, kTwo, "2.00 meters"},
    {"StaysBelowTwoAtFourDecimals", "0", "78.58267716535433", "(none)", kMeters, kFour,
     "1.9960 meter"},
    {"NearlyTwoIsSingular", "0", "78.736", "(none)", kMeters, kFour, "1.9999 meter"},
    {"NegativeBelowOneHasNoIntegerDigit", "0", "-0.0984251968503937", "(none)", kCm, kTwo,
     "-.25 centimeter"},
    {"NegativeRoundingToZeroHasNoSign", "0", "-0.001", "(none)", kCm, kTwo, ".00 centimeter"},
    {"UnknownDecimalsChoiceMeansFour", "0", "1", "(none)", kCm, 7, "2.5400 centimeters"},
    {"UnknownUnitChoiceMeansMillimeters", "0", "1", "(none)", 9, kTwo, "25.40 millimeters"},
    {"HugeValueWrittenOut", "1e20", "", "(none)", kMm, kTwo,
     "30480000000000000000000.00 millimeters"},
    {"HugeValueWholeNumber", "1e20", "", "(none)", kMm, kWhole, "3.048E+22 millimeters"},
};
INSTANTIATE_TEST_SUITE_P(RoundedValues, FeetInchesToMetric, ::testing::ValuesIn(kRoundedValues),
                         RowName<Reading>);

const std::vector<Reading> kOutOfRange{
    {"FeetBeyondDoubleRange", "1e308", "", "(none)", kMm, kTwo, ""},
    {"SumBeyondDoubleRange", "1e307", "1e308", "(none)", kMeters, kWhole, ""},
    {"ListTextWithZeroDenominator", "1", "", "1/0", kCm, kTwo, ""},
};
INSTANTIATE_TEST_SUITE_P(OutOfRange, FeetInchesToMetric, ::testing::ValuesIn(kOutOfRange),
                         RowName<Reading>);

TEST(FeetInchesToMetricFraction, ListEntryIsSplitIntoNumeratorAndDenominator) {
    Globals state;
    state.ConvertTo2Choice = kMm;
    state.RoundSelectChoice = kFour;
    FeetInchesToMetricBoxes boxes{"", "", "3/16", ""};
    ConvertFeetInchesToMetric(state, boxes);
    EXPECT_EQ(state.Numerator, 3);
    EXPECT_EQ(state.Denominator, 16);
    EXPECT_EQ(state.InchFraction, 0.1875);

    boxes.InputFraction = "(none)";
    ConvertFeetInchesToMetric(state, boxes);
    EXPECT_EQ(state.InchFraction, 0);
    EXPECT_EQ(boxes.OutputValue2, ".0000 millimeter");
}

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
INSTANTIATE_TEST_SUITE_P(Patterns, FixedDecimals, ::testing::ValuesIn(kPatterns), RowName<Pattern>);

}  // namespace

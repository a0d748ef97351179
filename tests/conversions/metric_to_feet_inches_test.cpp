#include "pages/arithmetic/metric_to_feet_inches.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "pages/arithmetic/full_size_to_scale.h"
#include "pages/arithmetic/scale_to_scale.h"
#include "tests/conversions/row_name.h"

namespace {

enum Unit : Globals::Choice { kMeters, kCm, kMm };
enum Precision : Globals::Choice { kHalf, kQuarter, kEighth, kSixteenth, kThirtySecond };
enum Form : Globals::Choice { kFeetInches, kInchesOnly };

struct Reading : NamedRow {
    std::string typed;
    Globals::Choice unit, precision, form;
    std::string inputAfter;
    std::string result;
};

class MetricToFeetInches : public ::testing::TestWithParam<Reading> {};

TEST_P(MetricToFeetInches, RewritesInputAndWritesResult) {
    const Reading& row = GetParam();
    Globals state;
    state.ConvertFromChoice = row.unit;
    state.ConvertToChoice = row.precision;
    state.FeetInchesChoice = row.form;
    MetricToFeetInchesBoxes boxes{row.typed, "old result"};

    ConvertMetricToFeetInches(state, boxes);

    EXPECT_EQ(boxes.InputValue, row.inputAfter);
    EXPECT_EQ(boxes.OutputValue, row.result);
}

const std::vector<Reading> kWorkedExamples{
    {"Cm100_Eighth_FeetInches", "100", kCm, kEighth, kFeetInches, "100", "3 feet 3 and 3/8 inches"},
    {"Cm100_Eighth_InchesOnly", "100", kCm, kEighth, kInchesOnly, "100", "39 and 3/8 inches"},
    {"Meters2_5_ThirtySecond_FeetInches", "2.5", kMeters, kThirtySecond, kFeetInches, "2.5",
     "8 feet 2 and 7/16 inches"},
    {"Mm1000_Quarter_FeetInches", "1000", kMm, kQuarter, kFeetInches, "1000",
     "3 feet 3 and 1/4 inches"},
    {"MixedNumberCarriesAnInch", "7 1/2", kCm, kEighth, kInchesOnly, "7.5", "3 inches"},
    {"OneInchWithFractionIsSingular", "50", kMm, kSixteenth, kInchesOnly, "50", "1 and 15/16 inch"},
    {"FractionAloneHasNoAnd", "1.27", kCm, kHalf, kInchesOnly, "1.27", "1/2 inch"},
    {"OneFootIsWrittenFeet", "45.72", kCm, kHalf, kFeetInches, "45.72", "1 feet 6 inches"},
    {"WholeFeetLeaveTwoSpaces", "182.88", kCm, kQuarter, kFeetInches, "182.88", "6 feet  inch"},
    {"CarryMakesTwoFeet", "60.9", kCm, kEighth, kFeetInches, "60.9", "2 feet  inch"},
    {"TwelveInchesInInchesForm", "30.48", kCm, kThirtySecond, kInchesOnly, "30.48", "12 inches"},
    {"EmptyIsZeroInch", "", kCm, kEighth, kInchesOnly, "0", " inch"},
    {"EmptyIsZeroInchInFeetForm", "", kMeters, kHalf, kFeetInches, "0", " inch"},
};
INSTANTIATE_TEST_SUITE_P(WorkedExamples, MetricToFeetInches, ::testing::ValuesIn(kWorkedExamples),
                         RowName<Reading>);

const std::vector<Reading> kTypedTexts{
    {"LettersAreZero", "abc", kCm, kEighth, kInchesOnly, "0", " inch"},
    {"TrailingLettersIgnored", "12abc", kCm, kEighth, kInchesOnly, "12", "4 and 3/4 inches"},
    {"LeadingZerosDropped", "007", kCm, kEighth, kInchesOnly, "7", "2 and 3/4 inches"},
    {"ExponentWrittenOut", "1e2", kCm, kEighth, kInchesOnly, "100", "39 and 3/8 inches"},
    {"TrailingZeroDropped", "2.50", kCm, kEighth, kInchesOnly, "2.5", "1 inch"},
    {"OneInchIsSingular", "2.54", kCm, kEighth, kInchesOnly, "2.54", "1 inch"},
};
INSTANTIATE_TEST_SUITE_P(TypedTexts, MetricToFeetInches, ::testing::ValuesIn(kTypedTexts),
                         RowName<Reading>);

const std::vector<Reading> kTwelveInchesAtEveryPrecision{
    {"Half", "30.48", kCm, kHalf, kFeetInches, "30.48", "1 feet  inch"},
    {"Quarter", "30.48", kCm, kQuarter, kFeetInches, "30.48", "1 feet  inch"},
    {"Eighth", "30.48", kCm, kEighth, kFeetInches, "30.48", "1 feet  inch"},
    {"Sixteenth", "30.48", kCm, kSixteenth, kFeetInches, "30.48", "1 feet  inch"},
    {"ThirtySecond", "30.48", kCm, kThirtySecond, kFeetInches, "30.48", "1 feet  inch"},
};
INSTANTIATE_TEST_SUITE_P(TwelveInchesIsOneFoot, MetricToFeetInches,
                         ::testing::ValuesIn(kTwelveInchesAtEveryPrecision), RowName<Reading>);

// A negative length reads as its magnitude with a minus sign; a magnitude that
// rounds to nothing gets no sign.
const std::vector<Reading> kNegativeLengths{
    {"HalfInch", "-1.27", kCm, kHalf, kInchesOnly, "-1.27", "-1/2 inch"},
    {"FeetAndInches", "-100", kCm, kEighth, kFeetInches, "-100", "-3 feet 3 and 3/8 inches"},
    {"CarriedToWholeFeet", "-182.88", kCm, kQuarter, kFeetInches, "-182.88", "-6 feet  inch"},
    {"RoundsToNothing", "-0.01", kCm, kEighth, kFeetInches, "-0.01", " inch"},
    {"MinusZero", "-0", kMm, kEighth, kInchesOnly, "0", " inch"},
};
INSTANTIATE_TEST_SUITE_P(NegativeLengths, MetricToFeetInches, ::testing::ValuesIn(kNegativeLengths),
                         RowName<Reading>);

const std::vector<Reading> kLargeLengths{
    // 3937007874 inches: more than a signed 32-bit count holds.
    {"BeyondThirtyTwoBits", "1e10", kCm, kEighth, kFeetInches, "10000000000",
     "328083989 feet 6 inches"},
    {"BeyondDoubleRange", "1e308", kMeters, kEighth, kFeetInches, "1E+308", ""},
    {"NegativeBeyondDoubleRange", "-1e308", kMeters, kEighth, kInchesOnly, "-1E+308", ""},
};
INSTANTIATE_TEST_SUITE_P(LargeLengths, MetricToFeetInches, ::testing::ValuesIn(kLargeLengths),
                         RowName<Reading>);

// The scale pages leave their breakdown in the shared state; the first page
// must not pick any of it up.
TEST(MetricToFeetInchesSharedState, ResultAfterScalePagesIsAsInAFreshState) {
    for (const Globals::Choice form : {kFeetInches, kInchesOnly}) {
        Globals fresh;
        fresh.ConvertFromChoice = kCm;
        fresh.ConvertToChoice = kEighth;
        fresh.FeetInchesChoice = form;
        Globals used = fresh;
        MetricToFeetInchesBoxes freshBoxes{"100", ""};
        ConvertMetricToFeetInches(fresh, freshBoxes);

        used.ToScaleChoice = 2;
        used.InUnitsChoice = 0;
        used.OutUnitsChoice = 0;
        FullSizeToScaleBoxes scaleBoxes{"1000", "", ""};
        ConvertFullSizeToScale(used, scaleBoxes);
        ASSERT_EQ(scaleBoxes.OutputValue3, "11 miles 2539 feet 11 and 23/32 inches");
        used.ConvertFromScaleChoice = 5;
        used.ConvertToScaleChoice = 6;
        ScaleToScaleBoxes otherBoxes{"6 1/2", "", "", ""};
        ConvertScaleToScale(used, otherBoxes);
        MetricToFeetInchesBoxes usedBoxes{"100", ""};
        ConvertMetricToFeetInches(used, usedBoxes);

        EXPECT_EQ(usedBoxes.OutputValue, freshBoxes.OutputValue) << "form " << form;
    }
}

}  // namespace

#include "pages/arithmetic/full_size_to_scale.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "pages/arithmetic/rounding_notes.h"
#include "tests/conversions/row_name.h"
#include "tests/conversions/scale_choices.h"

namespace {

using Reading = SingleScaleReading;

class FullSizeToScale : public ::testing::TestWithParam<Reading> {};

TEST_P(FullSizeToScale, RewritesBoxesAndWritesResult) {
    const Reading& row = GetParam();
    Globals state;
    state.ToScaleChoice = row.scale;
    state.InUnitsChoice = row.unit;
    state.OutUnitsChoice = row.grouping;
    FullSizeToScaleBoxes boxes{row.typed, row.customBox, "old result"};

    ConvertFullSizeToScale(state, boxes);

    EXPECT_EQ(boxes.OutputValue3, row.result);
    EXPECT_EQ(boxes.Input3, row.inputAfter);
    EXPECT_EQ(boxes.CustomScale, row.customBoxAfter);
}

const std::vector<Reading> kWorkedExamples{
    {"FortyFeetHO_FeetInches", "40", kFeet, kHO, kFeetInchesOut, "", "5 and 1/2 inches", "40", ""},
    {"FortyFeetHO_Metric", "40", kFeet, kHO, kMetersCmMm, "", "13 centimeters 10 millimeters", "40",
     ""},
    {"FortyFeetHO_Millimeters", "40", kFeet, kHO, kMmOut, "", "140 millimeters", "40", ""},
    {"MileN_Metric", "1", kMiles, kN, kMetersCmMm, "", "10 meters 5 centimeters 8 millimeters", "1",
     ""},
    {"MileN_CmMm", "1", kMiles, kN, kCmMm, "", "1005 centimeters 8 millimeters", "1", ""},
    {"MileN_FeetInches", "1", kMiles, kN, kFeetInchesOut, "", "33 feet ", "1", ""},
    {"MileN_Inches", "1", kMiles, kN, kInchesOut, "", "396 inches", "1", ""},
    {"FiveHundredMilesN", "500", kMiles, kN, kMilesFeetInches, "", "3 miles 660 feet ", "500", ""},
    {"ThousandMilesHO", "1000", kMiles, kHO, kMilesFeetInches, "",
     "11 miles 2539 feet 11 and 23/32 inches", "1000", ""},
    {"MilesZ", "221", kMiles, kZ, kMilesFeetInches, "", "1 mile 24 feet ", "221", ""},
    {"FiftyFeetZ", "50", kFeet, kZ, kFeetInchesOut, "", "2 and 23/32 inches", "50", ""},
    {"OneFootLarge", "1", kFeet, k22_5, kFeetInchesOut, "", "17/32 inch", "1", ""},
    {"TwelveFeetO", "12", kFeet, kO, kFeetInchesOut, "", "3 inches", "12", ""},
    {"MixedNumberO", "3 1/2", kFeet, kO, kFeetInchesOut, "", "7/8 inch", "3.5", ""},
    {"HundredMetersHO", "100", kMeters, kHO, kMetersCmMm, "",
     "1 meter 14 centimeters 8 millimeters", "100", ""},
    {"HundredFeetCustomOne", "100", kFeet, kCustom, kMetersCmMm, "1",
     "30 meters 47 centimeters 10 millimeters", "100", "1"},
};
INSTANTIATE_TEST_SUITE_P(WorkedExamples, FullSizeToScale, ::testing::ValuesIn(kWorkedExamples),
                         RowName<Reading>);

const std::vector<Reading> kEdgeCases{
    {"ZeroGivesNothing", "0", kFeet, kHO, kFeetInchesOut, "", "", "0", ""},
    {"LettersGiveNothing", "abc", kFeet, kHO, kMetersCmMm, "", "", "0", ""},
    {"TooSmallForOneThirtySecond", "0.01", kInches, kZ, kFeetInchesOut, "", "", "0.01", ""},
    {"TooSmallForOneMillimeter", "0.01", kInches, kZ, kMmOut, "", "", "0.01", ""},
    {"OneInchWithFractionIsSingular", "1.5", kInches, kCustom, kFeetInchesOut, "1",
     "1 and 1/2 inch", "1.5", "1"},
    {"FractionWithoutWholeInches", "36.5", kInches, kCustom, kFeetInchesOut, "1", "3 feet 1/2 inch",
     "36.5", "1"},
    {"ThirteenInchesIsOneFootOneInch", "13", kInches, kCustom, kFeetInchesOut, "1", "1 foot 1 inch",
     "13", "1"},
    {"ExactlyOneMile", "220", kMiles, kZ, kMilesFeetInches, "", "1 mile ", "220", ""},
    {"InchCarryStopsAtFeet", "63359.99", kInches, kCustom, kMilesFeetInches, "1", "5280 feet ",
     "63359.99", "1"},
    {"TrailingTextIgnored", "40 ft", kFeet, kHO, kFeetInchesOut, "", "5 and 1/2 inches", "40", ""},
};
INSTANTIATE_TEST_SUITE_P(EdgeCases, FullSizeToScale, ::testing::ValuesIn(kEdgeCases),
                         RowName<Reading>);

// The custom box is read for its leading number, clamped to 1 .. 1000 and
// shown as used; the other scales leave it as typed.
const std::vector<Reading> kCustomRatios{
    {"BelowOneIsOne", "100", kFeet, kCustom, kMetersCmMm, "0.5",
     "30 meters 47 centimeters 10 millimeters", "100", "1"},
    {"EmptyIsOne", "100", kFeet, kCustom, kMetersCmMm, "",
     "30 meters 47 centimeters 10 millimeters", "100", "1"},
    {"LettersAreOne", "100", kFeet, kCustom, kMetersCmMm, "abc",
     "30 meters 47 centimeters 10 millimeters", "100", "1"},
    {"RatioTextReadsLeadingNumber", "100", kFeet, kCustom, kMetersCmMm, "1:87",
     "30 meters 47 centimeters 10 millimeters", "100", "1"},
    {"AboveThousandIsThousand", "1000", kFeet, kCustom, kFeetInchesOut, "2500", "1 foot ", "1000",
     "1000"},
    {"DecimalRatioStays", "40", kFeet, kCustom, kFeetInchesOut, "87.1", "5 and 1/2 inches", "40",
     "87.1"},
    {"FixedScaleLeavesBoxAlone", "40", kFeet, kHO, kFeetInchesOut, "abc", "5 and 1/2 inches", "40",
     "abc"},
};
INSTANTIATE_TEST_SUITE_P(CustomRatios, FullSizeToScale, ::testing::ValuesIn(kCustomRatios),
                         RowName<Reading>);

// A negative length reads as its magnitude with a minus sign, and one too
// small to show stays empty.
const std::vector<Reading> kNegativeLengths{
    {"FortyFeetHO", "-40", kFeet, kHO, kFeetInchesOut, "", "-5 and 1/2 inches", "-40", ""},
    {"Metric", "-40", kFeet, kHO, kMetersCmMm, "", "-13 centimeters 10 millimeters", "-40", ""},
    {"Miles", "-500", kMiles, kN, kMilesFeetInches, "", "-3 miles 660 feet ", "-500", ""},
    {"TooSmallStaysEmpty", "-0.01", kInches, kZ, kFeetInchesOut, "", "", "-0.01", ""},
};
INSTANTIATE_TEST_SUITE_P(NegativeLengths, FullSizeToScale, ::testing::ValuesIn(kNegativeLengths),
                         RowName<Reading>);

const std::vector<Reading> kOutOfRange{
    {"MilesBeyondDoubleRange", "1e308", kMiles, kN, kMilesFeetInches, "", "", "1E+308", ""},
    {"NegativeMilesBeyondDoubleRange", "-1e308", kMiles, kCustom, kMmOut, "1", "", "-1E+308", "1"},
    {"InchesNearTheTopInMillimeters", "1e307", kInches, kCustom, kMmOut, "1", "", "1E+307", "1"},
};
INSTANTIATE_TEST_SUITE_P(OutOfRange, FullSizeToScale, ::testing::ValuesIn(kOutOfRange),
                         RowName<Reading>);

TEST(FullSizeToScaleState, LeavesScaledLengthInTheSharedState) {
    Globals state;
    state.ToScaleChoice = kHO;
    state.InUnitsChoice = kFeet;
    state.OutUnitsChoice = kFeetInchesOut;
    FullSizeToScaleBoxes boxes{"40", "", ""};
    ConvertFullSizeToScale(state, boxes);
    EXPECT_EQ(state.ScaleIndex, kHO);
    EXPECT_EQ(state.Factor, 87.1);
    EXPECT_EQ(state.InchesPerUnit, 12);
    EXPECT_EQ(state.ScaledInches, 40 * 12 / 87.1);
    EXPECT_EQ(state.FractionText, "1/2");
}

struct Note : NamedRow {
    Globals::Choice groupingOrUnit;
    std::string note;
};

class RoundingNote : public ::testing::TestWithParam<Note> {};

TEST_P(RoundingNote, FollowsTheUnitFamily) {
    EXPECT_EQ(RoundingNoteFor(GetParam().groupingOrUnit), GetParam().note);
}

const std::vector<Note> kNotes{
    {"MilesFeetInches", kMilesFeetInches, "to nearest 1/32 inch"},
    {"FeetInches", kFeetInchesOut, "to nearest 1/32 inch"},
    {"Inches", kInchesOut, "to nearest 1/32 inch"},
    {"MetersCmMm", kMetersCmMm, "to nearest millimeter"},
    {"CmMm", kCmMm, "to nearest millimeter"},
    {"Mm", kMmOut, "to nearest millimeter"},
};
INSTANTIATE_TEST_SUITE_P(Groupings, RoundingNote, ::testing::ValuesIn(kNotes), RowName<Note>);

}  // namespace

#include "pages/arithmetic/scale_to_scale.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/conversions/row_name.h"
#include "tests/conversions/scale_choices.h"

namespace {

struct Reading : NamedRow {
    std::string typed;
    Globals::Choice unit, from, to;
    std::string customFrom, customTo;
    std::string result;
    std::string inputAfter;
    std::string customFromAfter, customToAfter;
};

class ScaleToScale : public ::testing::TestWithParam<Reading> {};

TEST_P(ScaleToScale, RewritesBoxesAndWritesResult) {
    const Reading& row = GetParam();
    Globals state;
    state.ConvertFromScaleChoice = row.from;
    state.ConvertToScaleChoice = row.to;
    state.InUnitsChoice = row.unit;
    // A grouping left behind by another scale page must not matter here.
    state.OutUnitsChoice = row.unit < kMeters ? kMmOut : kMilesFeetInches;
    ScaleToScaleBoxes boxes{row.typed, row.customFrom, row.customTo, "old result"};

    ConvertScaleToScale(state, boxes);

    EXPECT_EQ(boxes.OutputValue7, row.result);
    EXPECT_EQ(boxes.Input6, row.inputAfter);
    EXPECT_EQ(boxes.CustomScaleFrom, row.customFromAfter);
    EXPECT_EQ(boxes.CustomScaleTo, row.customToAfter);
    EXPECT_EQ(state.OutUnitsChoice, row.unit);
}

const std::vector<Reading> kWorkedExamples{
    {"Inches", "10", kInches, kHO, kN, "", "", "5 & 7/16 in ", "10", "", ""},
    {"Feet", "10", kFeet, kHO, kN, "", "", "5 ft 5 & 5/16 in ", "10", "", ""},
    {"Miles", "10", kMiles, kHO, kN, "", "", "5 mi 2343 ft ", "10", "", ""},
    {"Meters", "10", kMeters, kHO, kN, "", "", "5 meters 44 cm 4 mm ", "10", "", ""},
    {"Centimeters", "10", kCm, kHO, kN, "", "", "5 cm 4 mm ", "10", "", ""},
    {"Millimeters", "10", kMm, kHO, kN, "", "", "5 mm ", "10", "", ""},
    {"OneMeterLargeToHO", "1", kMeters, k22_5, kHO, "", "", "25 cm 8 mm ", "1", "", ""},
    {"TwentyMetersNToLarge", "20", kMeters, kN, k22_5, "", "", "142 meters 22 cm 2 mm ", "20", "",
     ""},
    {"OneFootLargeToHO", "1", kFeet, k22_5, kHO, "", "", "3 & 3/32 in ", "1", "", ""},
    {"TwelveFeetNToZ", "12", kFeet, kN, kZ, "", "", "8 ft 8 & 23/32 in ", "12", "", ""},
    {"SixInchesOToLarge", "6", kInches, kO, k22_5, "", "", "12 & 13/16 in ", "6", "", ""},
    {"ToCustom48", "3", kInches, kHO, kCustom, "", "48", "5 & 7/16 in ", "3", "", "48"},
};
INSTANTIATE_TEST_SUITE_P(WorkedExamples, ScaleToScale, ::testing::ValuesIn(kWorkedExamples),
                         RowName<Reading>);

const std::vector<Reading> kEdgeCases{
    {"SameScaleFoot", "1", kFeet, kHO, kHO, "", "", "1 ft ", "1", "", ""},
    {"SameScaleWholeInches", "2", kInches, kHO, kHO, "", "", "2 in ", "2", "", ""},
    {"FractionWithoutWholeInches", "0.75", kInches, kHO, kN, "", "", "13/32 in ", "0.75", "", ""},
    {"OneMeterIsSingular", "2", kMeters, kS, kHO, "", "", "1 meter 46 cm 10 mm ", "2", "", ""},
    {"TenMillimetersNotCarried", "2", kCm, kOO, kN, "", "", "10 mm ", "2", "", ""},
    {"FloorsBelowWholeMeter", "3", kMeters, k22_5, k22_5, "", "", "2 meters 99 cm 10 mm ", "3", "",
     ""},
    {"ZeroGivesNothing", "0", kFeet, kHO, kN, "", "", "", "0", "", ""},
    {"TooSmallGivesNothing", "0.001", kMm, kN, kZ, "", "", "", "0.001", "", ""},
    {"MixedNumber", "1 1/2", kInches, kHO, kHO, "", "", "1 & 1/2 in ", "1.5", "", ""},
};
INSTANTIATE_TEST_SUITE_P(EdgeCases, ScaleToScale, ::testing::ValuesIn(kEdgeCases),
                         RowName<Reading>);

// Each custom box is clamped to 1 .. 1000 and shown as used.
const std::vector<Reading> kCustomRatios{
    {"BothCustom", "3", kInches, kCustom, kCustom, "87.1", "48", "5 & 7/16 in ", "3", "87.1", "48"},
    {"FromBelowOneToAboveThousand", "1000", kInches, kCustom, kCustom, "0.5", "2500", "1 in ",
     "1000", "1", "1000"},
    {"EmptyFromLettersTo", "5", kFeet, kCustom, kCustom, "", "abc", "5 ft ", "5", "1", "1"},
    {"FixedScalesLeaveBoxesAlone", "10", kInches, kHO, kN, "abc", "", "5 & 7/16 in ", "10", "abc",
     ""},
};
INSTANTIATE_TEST_SUITE_P(CustomRatios, ScaleToScale, ::testing::ValuesIn(kCustomRatios),
                         RowName<Reading>);

const std::vector<Reading> kNegativeLengths{
    {"Inches", "-10", kInches, kHO, kN, "", "", "-5 & 7/16 in ", "-10", "", ""},
    {"Meters", "-10", kMeters, kHO, kN, "", "", "-5 meters 44 cm 4 mm ", "-10", "", ""},
    {"TooSmallStaysEmpty", "-0.001", kMm, kN, kZ, "", "", "", "-0.001", "", ""},
};
INSTANTIATE_TEST_SUITE_P(NegativeLengths, ScaleToScale, ::testing::ValuesIn(kNegativeLengths),
                         RowName<Reading>);

const std::vector<Reading> kOutOfRange{
    {"MilesBeyondDoubleRange", "1e308", kMiles, kHO, kN, "", "", "", "1E+308", "", ""},
    {"RatiosTakeFeetBeyondRange", "1e306", kFeet, kCustom, kCustom, "1000", "1", "", "1E+306",
     "1000", "1"},
};
INSTANTIATE_TEST_SUITE_P(OutOfRange, ScaleToScale, ::testing::ValuesIn(kOutOfRange),
                         RowName<Reading>);

TEST(ScaleToScaleState, KeepsBothRatiosInTheSharedState) {
    Globals state;
    state.ConvertFromScaleChoice = kHO;
    state.ConvertToScaleChoice = kCustom;
    state.InUnitsChoice = kInches;
    ScaleToScaleBoxes boxes{"3", "", "48", ""};
    ConvertScaleToScale(state, boxes);
    EXPECT_EQ(state.Numerator, 87.1);
    EXPECT_EQ(state.Denominator, 48);
}

}  // namespace

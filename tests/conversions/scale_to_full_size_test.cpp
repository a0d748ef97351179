#include "pages/arithmetic/scale_to_full_size.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/conversions/row_name.h"
#include "tests/conversions/scale_choices.h"

namespace {

using Reading = SingleScaleReading;

class ScaleToFullSize : public ::testing::TestWithParam<Reading> {};

TEST_P(ScaleToFullSize, RewritesBoxesAndWritesResult) {
    const Reading& row = GetParam();
    Globals state;
    state.FromScaleChoice = row.scale;
    state.InUnitsChoice = row.unit;
    state.OutUnitsChoice = row.grouping;
    ScaleToFullSizeBoxes boxes{row.typed, row.customBox, "old result"};

    ConvertScaleToFullSize(state, boxes);

    EXPECT_EQ(boxes.OutputValue5, row.result);
    EXPECT_EQ(boxes.Input5, row.inputAfter);
    EXPECT_EQ(boxes.CustomScale2, row.customBoxAfter);
}

const std::vector<Reading> kWorkedExamples{
    {"InchesHO_FeetInches", "5.5", kInches, kHO, kFeetInchesOut, "", "39 feet 11 and 1/16 inches",
     "5.5", ""},
    {"InchesHO_Metric", "5.5", kInches, kHO, kMetersCmMm, "",
     "12 meters 16 centimeters 8 millimeters", "5.5", ""},
    {"OneInchHO", "1", kInches, kHO, kFeetInchesOut, "", "7 feet 3 and 3/32 inches", "1", ""},
    {"TwoInchesLarge", "2", kInches, k22_5, kFeetInchesOut, "", "3 feet 9 inches", "2", ""},
    {"FootZ", "12", kInches, kZ, kMilesFeetInches, "", "220 feet ", "12", ""},
    {"MileZ", "1", kMiles, kZ, kMilesFeetInches, "", "220 miles ", "1", ""},
    {"HundredFeetN_Miles", "100", kFeet, kN, kMilesFeetInches, "", "3 miles 160 feet ", "100", ""},
    {"HundredFeetN_Feet", "100", kFeet, kN, kFeetInchesOut, "", "16000 feet ", "100", ""},
    {"HundredFeetN_Inches", "100", kFeet, kN, kInchesOut, "", "192000 inches", "100", ""},
    {"HundredFeetN_Millimeters", "100", kFeet, kN, kMmOut, "", "4876800 millimeters", "100", ""},
    {"CustomHundred", "3.5", kInches, kCustom, kFeetInchesOut, "100", "29 feet 2 inches", "3.5",
     "100"},
};
INSTANTIATE_TEST_SUITE_P(WorkedExamples, ScaleToFullSize, ::testing::ValuesIn(kWorkedExamples),
                         RowName<Reading>);

// The floors of the metric breakdown land just below a whole centimetre, and
// the millimetres are not carried.
const std::vector<Reading> kMetricFloors{
    {"TenCmHO", "10", kCm, kHO, kMetersCmMm, "", "8 meters 70 centimeters 10 millimeters", "10",
     ""},
    {"HundredFeetN", "100", kFeet, kN, kMetersCmMm, "", "4876 meters 79 centimeters 10 millimeters",
     "100", ""},
    {"HundredFeetN_CmMm", "100", kFeet, kN, kCmMm, "", "487679 centimeters 10 millimeters", "100",
     ""},
    {"TwentyFiveMmO", "25", kMm, kO, kMetersCmMm, "", "1 meter 19 centimeters 10 millimeters", "25",
     ""},
};
INSTANTIATE_TEST_SUITE_P(MetricFloors, ScaleToFullSize, ::testing::ValuesIn(kMetricFloors),
                         RowName<Reading>);

const std::vector<Reading> kEdgeCases{
    {"EmptyGivesNothing", "", kInches, kHO, kFeetInchesOut, "", "", "0", ""},
    {"MixedNumber", "5 1/2", kInches, kHO, kFeetInchesOut, "", "39 feet 11 and 1/16 inches", "5.5",
     ""},
    {"CustomBelowOne", "2", kInches, kCustom, kFeetInchesOut, "0.5", "2 inches", "2", "1"},
    {"CustomAboveThousand", "1", kInches, kCustom, kFeetInchesOut, "2500", "83 feet 4 inches", "1",
     "1000"},
    {"NegativeLength", "-2", kInches, k22_5, kFeetInchesOut, "", "-3 feet 9 inches", "-2", ""},
    {"NegativeTooSmall", "-0.0001", kMm, kZ, kMmOut, "", "", "-0.0001", ""},
};
INSTANTIATE_TEST_SUITE_P(EdgeCases, ScaleToFullSize, ::testing::ValuesIn(kEdgeCases),
                         RowName<Reading>);

const std::vector<Reading> kOutOfRange{
    {"MilesBeyondDoubleRange", "1e308", kMiles, kZ, kMilesFeetInches, "", "", "1E+308", ""},
    {"RatioTakesFeetBeyondRange", "1e306", kFeet, kCustom, kInchesOut, "1000", "", "1E+306",
     "1000"},
};
INSTANTIATE_TEST_SUITE_P(OutOfRange, ScaleToFullSize, ::testing::ValuesIn(kOutOfRange),
                         RowName<Reading>);

// The page multiplies where "1:1 to Model RR Scale" divides: 5.5 inches at
// 1:87.1 here is the length that page turns back into 5 1/2 inches.
TEST(ScaleToFullSizeMirror, FullSizeLengthIsTheModelLengthTimesTheRatio) {
    Globals state;
    state.FromScaleChoice = kHO;
    state.InUnitsChoice = kInches;
    state.OutUnitsChoice = kInchesOut;
    ScaleToFullSizeBoxes boxes{"5.5", "", ""};
    ConvertScaleToFullSize(state, boxes);
    EXPECT_DOUBLE_EQ(state.TotalInches, 479.05);
    EXPECT_EQ(boxes.OutputValue5, "479 and 1/16 inches");
}

}  // namespace

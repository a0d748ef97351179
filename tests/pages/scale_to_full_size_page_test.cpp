#include <gtest/gtest.h>

#include <vector>

#include "tests/conversions/row_name.h"
#include "tests/conversions/scale_choices.h"
#include "tests/pages/page_test.h"

namespace {

constexpr int kPage = 3;

using Reading = SingleScaleReading;
using ScaleToFullSizePage = PageRowTest<Reading>;

// Convert is pressed with Enter in the input box, so the test sees that the
// focus stays there rather than going to the page's Clear button.
TEST_P(ScaleToFullSizePage, ConvertShowsTheFullSizeLengthAndLeavesTheFocus) {
    const Reading& row = GetParam();
    Open(kPage);
    ClickOption("ScaleUnits", row.unit);
    ClickOption("OutUnits", row.grouping);
    ClickOption("FromScale", row.scale);
    Type("CustomScale2", QString::fromStdString(row.customBox));
    Type("Input5", QString::fromStdString(row.typed));
    PressEnterIn("Input5");
    EXPECT_EQ(Text("Input5").toStdString(), row.inputAfter);
    EXPECT_EQ(Text("CustomScale2").toStdString(), row.customBoxAfter);
    EXPECT_EQ(Text("OutputValue5").toStdString(), row.result);
    EXPECT_EQ(FocusName(), "Input5");
}

const std::vector<Reading> kReadings{
    {"InchesHO", "5.5", kInches, kHO, kFeetInchesOut, "", "39 feet 11 and 1/16 inches", "5.5", ""},
    {"InchesHOMetric", "5.5", kInches, kHO, kMetersCmMm, "",
     "12 meters 16 centimeters 8 millimeters", "5.5", ""},
    {"MileZ", "1", kMiles, kZ, kMilesFeetInches, "", "220 miles ", "1", ""},
    {"HundredFeetN_Miles", "100", kFeet, kN, kMilesFeetInches, "", "3 miles 160 feet ", "100", ""},
    {"HundredFeetN_Inches", "100", kFeet, kN, kInchesOut, "", "192000 inches", "100", ""},
    {"HundredFeetN_Millimeters", "100", kFeet, kN, kMmOut, "", "4876800 millimeters", "100", ""},
    {"TenCmHOFloorsBelowACentimeter", "10", kCm, kHO, kMetersCmMm, "",
     "8 meters 70 centimeters 10 millimeters", "10", ""},
    {"MixedNumberRewritten", "5 1/2", kInches, kHO, kFeetInchesOut, "",
     "39 feet 11 and 1/16 inches", "5.5", ""},
    {"EmptyBoxReadsZero", "", kInches, kHO, kFeetInchesOut, "", "", "0", ""},
    {"TooSmallToShowLeavesEmpty", "-0.0001", kMm, kZ, kMmOut, "", "", "-0.0001", ""},
    {"NegativeLength", "-2", kInches, k22_5, kFeetInchesOut, "", "-3 feet 9 inches", "-2", ""},
    {"CustomHundred", "3.5", kInches, kCustom, kFeetInchesOut, "100", "29 feet 2 inches", "3.5",
     "100"},
    {"CustomBelowOneIsOne", "2", kInches, kCustom, kFeetInchesOut, "0.5", "2 inches", "2", "1"},
    {"CustomEmptyIsOne", "2", kInches, kCustom, kFeetInchesOut, "", "2 inches", "2", "1"},
    {"CustomLettersAreOne", "2", kInches, kCustom, kFeetInchesOut, "abc", "2 inches", "2", "1"},
    {"CustomAboveThousandIsThousand", "1", kInches, kCustom, kFeetInchesOut, "2500",
     "83 feet 4 inches", "1", "1000"},
    {"CustomDecimalStays", "1", kInches, kCustom, kFeetInchesOut, "87.1",
     "7 feet 3 and 3/32 inches", "1", "87.1"},
};

INSTANTIATE_TEST_SUITE_P(Form1, ScaleToFullSizePage, ::testing::ValuesIn(kReadings),
                         RowName<Reading>);

class ScaleToFullSizeFocus : public PageTest {};

TEST_F(ScaleToFullSizeFocus, ClickingConvertLeavesTheFocusOnTheButton) {
    Open(kPage);
    Type("Input5", "5.5");
    ClickOption("ScaleUnits", kInches);
    ClickOption("FromScale", kHO);
    ClickButton("BtnConvert5");
    EXPECT_EQ(Text("OutputValue5"), "39 feet 11 and 1/16 inches");
    EXPECT_EQ(FocusName(), "BtnConvert5");
}

}  // namespace

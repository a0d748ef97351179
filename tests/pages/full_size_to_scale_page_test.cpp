#include <gtest/gtest.h>

#include <vector>

#include "tests/conversions/row_name.h"
#include "tests/conversions/scale_choices.h"
#include "tests/pages/page_test.h"

namespace {

constexpr int kPage = 2;

using Reading = SingleScaleReading;
using FullSizeToScalePage = PageRowTest<Reading>;

TEST_P(FullSizeToScalePage, ConvertShowsTheModelLength) {
    const Reading& row = GetParam();
    Open(kPage);
    ClickOption("InUnits", row.unit);
    ClickOption("OutUnits2", row.grouping);
    ClickOption("ToScale", row.scale);
    Type("CustomScale", QString::fromStdString(row.customBox));
    Type("Input3", QString::fromStdString(row.typed));
    ClickButton("BtnConvert3");
    EXPECT_EQ(Text("Input3").toStdString(), row.inputAfter);
    EXPECT_EQ(Text("CustomScale").toStdString(), row.customBoxAfter);
    EXPECT_EQ(Text("OutputValue3").toStdString(), row.result);
    EXPECT_EQ(FocusName(), "BtnClear(2)");
}

const std::vector<Reading> kReadings{
    {"FortyFeetHO", "40", kFeet, kHO, kFeetInchesOut, "", "5 and 1/2 inches", "40", ""},
    {"FortyFeetHOMetric", "40", kFeet, kHO, kMetersCmMm, "", "13 centimeters 10 millimeters", "40",
     ""},
    {"MileN_CmMm", "1", kMiles, kN, kCmMm, "", "1005 centimeters 8 millimeters", "1", ""},
    {"MileN_Inches", "1", kMiles, kN, kInchesOut, "", "396 inches", "1", ""},
    {"ThousandMilesHO", "1000", kMiles, kHO, kMilesFeetInches, "",
     "11 miles 2539 feet 11 and 23/32 inches", "1000", ""},
    {"MixedNumberRewritten", "3 1/2", kFeet, kO, kFeetInchesOut, "", "7/8 inch", "3.5", ""},
    {"TrailingTextDropped", "40 ft", kFeet, kHO, kFeetInchesOut, "", "5 and 1/2 inches", "40", ""},
    {"EmptyBoxReadsZero", "", kFeet, kHO, kFeetInchesOut, "", "", "0", ""},
    {"TooSmallToShowLeavesEmpty", "0.01", kInches, kZ, kFeetInchesOut, "", "", "0.01", ""},
    {"TooSmallInMillimetersLeavesEmpty", "0.01", kInches, kZ, kMmOut, "", "", "0.01", ""},
    {"NegativeLength", "-40", kFeet, kHO, kFeetInchesOut, "", "-5 and 1/2 inches", "-40", ""},
    {"CustomOne", "100", kFeet, kCustom, kMetersCmMm, "1",
     "30 meters 47 centimeters 10 millimeters", "100", "1"},
    {"CustomBelowOneIsOne", "100", kFeet, kCustom, kMetersCmMm, "0.5",
     "30 meters 47 centimeters 10 millimeters", "100", "1"},
    {"CustomEmptyIsOne", "100", kFeet, kCustom, kMetersCmMm, "",
     "30 meters 47 centimeters 10 millimeters", "100", "1"},
    {"CustomLettersAreOne", "100", kFeet, kCustom, kMetersCmMm, "abc",
     "30 meters 47 centimeters 10 millimeters", "100", "1"},
    {"CustomAboveThousandIsThousand", "1000", kFeet, kCustom, kFeetInchesOut, "2500", "1 foot ",
     "1000", "1000"},
    {"CustomDecimalStays", "40", kFeet, kCustom, kFeetInchesOut, "87.1", "5 and 1/2 inches", "40",
     "87.1"},
    {"FixedScaleLeavesCustomBoxAlone", "40", kFeet, kHO, kFeetInchesOut, "abc", "5 and 1/2 inches",
     "40", "abc"},
};

INSTANTIATE_TEST_SUITE_P(Form1, FullSizeToScalePage, ::testing::ValuesIn(kReadings),
                         RowName<Reading>);

}  // namespace

#include <gtest/gtest.h>

#include "tests/cases/feet_inches_to_metric_cases.h"
#include "tests/pages/page_test.h"

namespace {

constexpr int kPage = kFeetInchesToMetric;

enum Unit { kMeters, kCm, kMm };
enum Decimals { kWhole, kTwo, kFour };

using namespace feet_inches_to_metric_cases;

class FeetInchesToMetricOptions : public PageTest {};

// Picking another unit or number of decimals records it but leaves the shown
// result alone until the next Convert.
TEST_F(FeetInchesToMetricOptions, ClicksRecordTheChoiceAndKeepTheResult) {
    Open(kPage);
    Type("InputFeet", "5");
    Type("InputInches", "6");
    ClickButton("BtnConvert2");
    ClickOption("ConvertTo2", kMeters);
    ClickOption("RoundSelect", kWhole);
    EXPECT_EQ(state.ConvertTo2Choice, kMeters);
    EXPECT_EQ(state.RoundSelectChoice, kWhole);
    EXPECT_EQ(Text("OutputValue2"), "167.64 centimeters");
    ClickButton("BtnConvert2");
    EXPECT_EQ(Text("OutputValue2"), "2 meters");
}

}  // namespace

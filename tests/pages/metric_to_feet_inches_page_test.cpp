/*
 * Tests of the metric-to-feet-and-inches page that the case tables do not cover. They check that
 * Enter in the input box converts and moves the focus to BtnClear(0). They check that using both
 * scale pages leaves no trace on this page's result. They also check that an option click records
 * its choice in the shared state but leaves the shown texts alone, and that Clear empties the
 * input while keeping the result. MetricToFeetInchesPageTest shows the window in its SetUp, while
 * MetricOptionTest shows it inside its test body.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <string>

#include "tests/cases/metric_to_feet_inches_cases.h"
#include "tests/main_window/form1_fixture.h"
#include "tests/pages/page_test.h"

namespace {

using namespace metric_to_feet_inches_cases;

// Option indexes of the page.
enum Unit { kMeters = 0, kCentimeters = 1, kMillimeters = 2 };
// Only the members these tests click are named; the values are positions in the ConvertTo option
// array.
enum Precision { kHalf = 0, kThirtySecond = 4 };
enum Form { kFeetAndInches = 0 };

class MetricToFeetInchesPageTest : public Form1Fixture {
  protected:
    // Every test of this fixture starts with Form1 shown and active on its first page.
    void SetUp() override { ShowActive(); }
};

TEST_F(MetricToFeetInchesPageTest, EnterInTheInputBoxConverts) {
    Type("InputValue", "100");
    QTest::keyClick(Box("InputValue"), Qt::Key_Return);
    EXPECT_EQ(Text("OutputValue"), "39 and 3/8 inches");
    EXPECT_EQ(FocusName(), "BtnClear(0)");
}

// The scale pages break lengths down on their way; nothing of that reaches
// this page, which converts as in a window that has done nothing else.
TEST_F(MetricToFeetInchesPageTest, ResultAfterTheScalePagesIsAsInAFreshWindow) {
    Type("InputValue", "100");
    ClickButton("BtnConvert");
    // This is the reference text, taken before any other page has run.
    const QString fresh = Text("OutputValue");
    ClickTab(kFullSizeToScale);
    ClickOption("InUnits", 0);
    ClickOption("OutUnits2", 0);
    ClickOption("ToScale", 2);
    Type("Input3", "1000");
    ClickButton("BtnConvert3");
    // This assertion makes sure the full-size-to-scale conversion really ran before the comparison
    // that follows means anything.
    ASSERT_EQ(Text("OutputValue3"), "11 miles 2539 feet 11 and 23/32 inches");
    ClickTab(kScaleToScale);
    ClickOption("ConvertFromScale", 5);
    ClickOption("ConvertToScale", 6);
    Type("Input6", "6 1/2");
    ClickButton("BtnConvert7");
    // The page is reached again by its tab, with the same input, so the only difference from the
    // reference is the work done on the other pages.
    ClickTab(kMetricToFeetInches);
    Type("InputValue", "100");
    ClickButton("BtnConvert");
    EXPECT_EQ(Text("OutputValue"), fresh);
}

struct OptionRow {
    const char* array;
    int index;
    Choice Globals::*field;
};

const OptionRow kOptions[] = {
    {"ConvertFrom", kMeters, &Globals::ConvertFromChoice},
    {"ConvertFrom", kMillimeters, &Globals::ConvertFromChoice},
    {"ConvertTo", kHalf, &Globals::ConvertToChoice},
    {"ConvertTo", kThirtySecond, &Globals::ConvertToChoice},
    {"FeetInches", kFeetAndInches, &Globals::FeetInchesChoice},
};

// This fixture has no SetUp, so its test shows the window itself.
class MetricOptionTest : public Form1Fixture, public ::testing::WithParamInterface<OptionRow> {};

TEST_P(MetricOptionTest, ClickStoresTheChoiceAndLeavesTheResult) {
    const OptionRow& row = GetParam();
    ShowActive();
    Type("InputValue", "100");
    ClickButton("BtnConvert");
    ClickOption(row.array, row.index);
    // The stored choice is read back through the pointer to member and must equal the clicked
    // index.
    EXPECT_EQ(state.*row.field, row.index);
    // Clicking an option does not convert again, so the earlier result stays.
    EXPECT_EQ(Text("OutputValue"), "39 and 3/8 inches");
    EXPECT_EQ(Text("InputValue"), "100");
}

// Test names join the array name and the index, for example "ConvertFrom2".
INSTANTIATE_TEST_SUITE_P(Form1, MetricOptionTest, ::testing::ValuesIn(kOptions),
                         [](const auto& info) {
                             return std::string(info.param.array) +
                                    std::to_string(info.param.index);
                         });

TEST_F(MetricToFeetInchesPageTest, ClearAfterConvertKeepsTheResult) {
    Type("InputValue", "100");
    ClickButton("BtnConvert");
    ClickButton("BtnClear(0)");
    // Clear empties the input but keeps the last result, and the focus goes back to InputValue.
    EXPECT_EQ(Text("InputValue"), "");
    EXPECT_EQ(Text("OutputValue"), "39 and 3/8 inches");
    EXPECT_EQ(FocusName(), "InputValue");
}

}  // namespace

/*
 * Table-driven tests of the metric-to-feet-and-inches page of Form1, with the window shown and
 * active before each test. Each conversion row clicks a unit, a precision and a form, types into
 * InputValue and clicks BtnConvert. It then checks three things: the text InputValue is rewritten
 * to, the text in OutputValue, and that the focus is on BtnClear(0). Further tests check that
 * Enter in the box converts too, that an option click is stored in the shared state without
 * touching the shown result, and that Clear empties only the input and sends the focus back to it.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <string>

#include "tests/main_window/form1_fixture.h"

namespace {

// Option indexes of the page.
enum Unit { kMeters = 0, kCentimeters = 1, kMillimeters = 2 };
// Positions of the members of the ConvertTo option array, from the coarsest step to the finest.
enum Precision { kHalf = 0, kQuarter = 1, kEighth = 2, kSixteenth = 3, kThirtySecond = 4 };
enum Form { kFeetAndInches = 0, kInchesOnly = 1 };

// One conversion through the widgets; name becomes the test name, so it must be unique and made
// only of letters, digits and underscores.
struct ConversionRow {
    const char* name;
    const char* typed;
    Unit unit;
    Precision precision;
    Form form;
    // What InputValue holds after Convert, which can differ from what was typed, for example "7
    // 1/2" becomes "7.5" and "abc" becomes "0".
    const char* inputAfter;
    const char* result;
};

const ConversionRow kConversions[] = {
    // The worked examples.
    {"Cm100FeetInches", "100", kCentimeters, kEighth, kFeetAndInches, "100",
     "3 feet 3 and 3/8 inches"},
    {"Cm100Inches", "100", kCentimeters, kEighth, kInchesOnly, "100", "39 and 3/8 inches"},
    {"Meters2point5", "2.5", kMeters, kThirtySecond, kFeetAndInches, "2.5",
     "8 feet 2 and 7/16 inches"},
    {"Mm1000Quarter", "1000", kMillimeters, kQuarter, kFeetAndInches, "1000",
     "3 feet 3 and 1/4 inches"},
    {"MixedNumberCarriesAnInch", "7 1/2", kCentimeters, kEighth, kInchesOnly, "7.5", "3 inches"},
    {"OneWholeInchWithFractionIsSingular", "50", kMillimeters, kSixteenth, kInchesOnly, "50",
     "1 and 15/16 inch"},
    {"FractionAlone", "1.27", kCentimeters, kHalf, kInchesOnly, "1.27", "1/2 inch"},
    {"OneFootSixInches", "45.72", kCentimeters, kHalf, kFeetAndInches, "45.72", "1 feet 6 inches"},
    {"WholeFeetOnly", "182.88", kCentimeters, kQuarter, kFeetAndInches, "182.88", "6 feet  inch"},
    {"CarryMakesWholeFeet", "60.9", kCentimeters, kEighth, kFeetAndInches, "60.9", "2 feet  inch"},
    {"TwelveInches", "30.48", kCentimeters, kThirtySecond, kInchesOnly, "30.48", "12 inches"},
    {"Empty", "", kCentimeters, kEighth, kInchesOnly, "0", " inch"},
    // The edge cases.
    {"NoDigits", "abc", kCentimeters, kEighth, kInchesOnly, "0", " inch"},
    {"TrailingLetters", "12abc", kCentimeters, kEighth, kInchesOnly, "12", "4 and 3/4 inches"},
    {"LeadingZeros", "007", kCentimeters, kEighth, kInchesOnly, "7", "2 and 3/4 inches"},
    {"Exponent", "1e2", kCentimeters, kEighth, kInchesOnly, "100", "39 and 3/8 inches"},
    {"TrailingZero", "2.50", kCentimeters, kEighth, kInchesOnly, "2.5", "1 inch"},
    {"TwelveInchesAreOneFootAtHalf", "30.48", kCentimeters, kHalf, kFeetAndInches, "30.48",
     "1 feet  inch"},
    {"TwelveInchesAreOneFootAtThirtySecond", "30.48", kCentimeters, kThirtySecond, kFeetAndInches,
     "30.48", "1 feet  inch"},
    {"OneInch", "2.54", kCentimeters, kEighth, kInchesOnly, "2.54", "1 inch"},
    // A negative length reads as its magnitude with a minus sign.
    {"NegativeFraction", "-1.27", kCentimeters, kHalf, kInchesOnly, "-1.27", "-1/2 inch"},
    {"NegativeFeetAndInches", "-100", kCentimeters, kEighth, kFeetAndInches, "-100",
     "-3 feet 3 and 3/8 inches"},
};

// The fixture is a Form1Fixture that also takes a ConversionRow as its parameter.
class MetricToFeetInchesTest : public Form1Fixture,
                               public ::testing::WithParamInterface<ConversionRow> {
  protected:
    // Every test of this fixture starts with Form1 shown and active.
    void SetUp() override { ShowActive(); }

    // Each enum value is used directly as the member index of its option array, so the enums must
    // match the page's option order.
    void Choose(const ConversionRow& row) {
        ClickOption("ConvertFrom", row.unit);
        ClickOption("ConvertTo", row.precision);
        ClickOption("FeetInches", row.form);
    }
};

// The options are clicked before typing, so the typed text is never disturbed by an option handler
// before Convert.
TEST_P(MetricToFeetInchesTest, ConvertShowsTheRulerReading) {
    const ConversionRow& row = GetParam();
    Choose(row);
    Type("InputValue", QString::fromUtf8(row.typed));
    ClickButton("BtnConvert");
    EXPECT_EQ(Text("InputValue"), QString::fromUtf8(row.inputAfter));
    EXPECT_EQ(Text("OutputValue"), QString::fromUtf8(row.result));
    EXPECT_EQ(FocusName(), "BtnClear(0)");
}

// The row's name is the test name, so a failure reads as, for example,
// Form1/MetricToFeetInchesTest.Cm100Inches.
INSTANTIATE_TEST_SUITE_P(Form1, MetricToFeetInchesTest, ::testing::ValuesIn(kConversions),
                         [](const auto& info) { return std::string(info.param.name); });

using MetricToFeetInchesPageTest = MetricToFeetInchesTest;

// Return is sent straight to the box with QTest, so it does not go through PressEnterIn. At the
// options the window starts with, 100 gives the same text as the Cm100Inches row.
TEST_F(MetricToFeetInchesPageTest, EnterInTheInputBoxConverts) {
    Type("InputValue", "100");
    QTest::keyClick(Box("InputValue"), Qt::Key_Return);
    EXPECT_EQ(Text("OutputValue"), "39 and 3/8 inches");
    EXPECT_EQ(FocusName(), "BtnClear(0)");
}

// An option click and the Globals member (a pointer to member) where the click must be recorded.
struct OptionRow {
    const char* array;
    int index;
    Globals::Choice Globals::*field;
};

const OptionRow kOptions[] = {
    {"ConvertFrom", kMeters, &Globals::ConvertFromChoice},
    {"ConvertFrom", kMillimeters, &Globals::ConvertFromChoice},
    {"ConvertTo", kHalf, &Globals::ConvertToChoice},
    {"ConvertTo", kThirtySecond, &Globals::ConvertToChoice},
    {"FeetInches", kFeetAndInches, &Globals::FeetInchesChoice},
};

class MetricOptionTest : public Form1Fixture, public ::testing::WithParamInterface<OptionRow> {};

// This fixture has no SetUp of its own, so the window is shown here before the convert that the
// click is measured against.
TEST_P(MetricOptionTest, ClickStoresTheChoiceAndLeavesTheResult) {
    const OptionRow& row = GetParam();
    ShowActive();
    Type("InputValue", "100");
    ClickButton("BtnConvert");
    ClickOption(row.array, row.index);
    // The stored choice is read back through the pointer to member and must equal the clicked
    // member's index.
    EXPECT_EQ(state.*row.field, row.index);
    // The result from the earlier Convert stays as it was, because a click only records the choice
    // and does not convert again.
    EXPECT_EQ(Text("OutputValue"), "39 and 3/8 inches");
    EXPECT_EQ(Text("InputValue"), "100");
}

// Test names join the array name and the index, for example "ConvertTo4", which keeps the names
// unique as long as no pair repeats in kOptions.
INSTANTIATE_TEST_SUITE_P(Form1, MetricOptionTest, ::testing::ValuesIn(kOptions),
                         [](const auto& info) {
                             return std::string(info.param.array) +
                                    std::to_string(info.param.index);
                         });

// Clear empties InputValue, leaves OutputValue showing the last result and moves the focus back to
// the input box.
TEST_F(MetricToFeetInchesPageTest, ClearAfterConvertKeepsTheResult) {
    Type("InputValue", "100");
    ClickButton("BtnConvert");
    ClickButton("BtnClear(0)");
    EXPECT_EQ(Text("InputValue"), "");
    EXPECT_EQ(Text("OutputValue"), "39 and 3/8 inches");
    EXPECT_EQ(FocusName(), "InputValue");
}

}  // namespace

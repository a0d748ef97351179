#include <gtest/gtest.h>

#include <string>

#include "tests/conversions/row_name.h"
#include "tests/pages/page_test.h"

namespace {

constexpr int kPage = 5;

enum Direction { kToMetric, kToImperial };

struct Reading : NamedRow {
    std::string large, small;
    Direction direction;
    std::string largeAfter, smallAfter;
    std::string result;
};

using WeightPage = PageRowTest<Reading>;

TEST_P(WeightPage, ConvertShowsWholeUnitsAndRemainder) {
    const Reading& row = GetParam();
    Open(kPage);
    ClickOption("Mass", row.direction);
    Type("LargeMass", QString::fromStdString(row.large));
    Type("SmallMass", QString::fromStdString(row.small));
    ClickButton("BtnConvert6");
    EXPECT_EQ(Text("LargeMass").toStdString(), row.largeAfter);
    EXPECT_EQ(Text("SmallMass").toStdString(), row.smallAfter);
    EXPECT_EQ(Text("OutputValue6").toStdString(), row.result);
    EXPECT_EQ(FocusName(), "BtnClear(5)");
}

const Reading kReadings[] = {
    {"OnePound", "1", "0", kToMetric, "1", "0", "453.6 grams"},
    {"TenPounds", "10", "0", kToMetric, "10", "0", "4 kilograms 535.9 grams"},
    {"OneKilogramSingular", "3", "4", kToMetric, "3", "4", "1 kilogram 474.2 grams"},
    {"MixedPoundsEmptyOunces", "2 1/2", "", kToMetric, "2.5", "0", "1 kilogram 134 grams"},
    {"RemainderRoundsAwayLeavingTrailingSpace", "0", "35.274", kToMetric, "0", "35.274",
     "1 kilogram "},
    {"RemainderNotCarried", "4", "6.5468", kToMetric, "4", "6.5468", "1 kilogram 1000 grams"},
    // A negative weight reads as its magnitude with a minus sign.
    {"NegativePound", "-1", "0", kToMetric, "-1", "0", "-453.6 grams"},
    {"EmptyBoxesShowNothing", "", "", kToMetric, "0", "0", ""},
    {"TooSmallToShowLeavesEmpty", "0", "0.0001", kToMetric, "0", "0.0001", ""},
    {"OneKilogram", "1", "0", kToImperial, "1", "0", "2 pounds 3.27 ounces "},
    {"FiveHundredGrams", "0", "500", kToImperial, "0", "500", "1 pound 1.64 ounces "},
    {"TwentyGramsSingularOunce", "0", "20", kToImperial, "0", "20", "0.71 ounce"},
    {"OuncesNotCarried", "0", "907.18", kToImperial, "0", "907.18", "1 pound 16 ounces "},
    {"LettersReadZero", "abc", "100", kToImperial, "0", "100", "3.53 ounces "},
};

INSTANTIATE_TEST_SUITE_P(Form1, WeightPage, ::testing::ValuesIn(kReadings), RowName<Reading>);

struct Labels : NamedRow {
    Direction direction;
    const char* large;
    const char* small;
    const char* note;
};

const Labels kLabels[] = {
    {"PoundsAndOunces", kToMetric, "Pounds", "Ounces", "to nearest 0.1 gram"},
    {"KilogramsAndGrams", kToImperial, "Kilograms", "Grams", "to nearest 0.01 ounce"},
};

class WeightDirection : public PageRowTest<Labels> {
  protected:
    void ExpectLabels(const Labels& labels) {
        EXPECT_EQ(Caption("PoundsKilograms"), labels.large);
        EXPECT_EQ(Caption("OuncesGrams"), labels.small);
        EXPECT_EQ(Caption("NearestMass"), labels.note);
    }
};

// A direction click relabels the boxes and empties the result; the typed
// numbers stay and Convert, which reads them in the new units, keeps the labels.
TEST_P(WeightDirection, ClickRelabelsEmptiesTheResultAndKeepsTheNumbers) {
    const Labels& labels = GetParam();
    Open(kPage);
    ClickOption("Mass", 1 - labels.direction);
    Type("LargeMass", "1");
    Type("SmallMass", "0");
    ClickButton("BtnConvert6");
    ASSERT_NE(Text("OutputValue6"), "");
    ClickOption("Mass", labels.direction);
    EXPECT_EQ(state.MassChoice, labels.direction);
    EXPECT_EQ(Text("OutputValue6"), "");
    EXPECT_EQ(Text("LargeMass"), "1");
    EXPECT_EQ(Text("SmallMass"), "0");
    ExpectLabels(labels);
    ClickButton("BtnConvert6");
    EXPECT_EQ(Text("OutputValue6"),
              labels.direction == kToMetric ? "453.6 grams" : "2 pounds 3.27 ounces ");
    ExpectLabels(labels);
}

INSTANTIATE_TEST_SUITE_P(Form1, WeightDirection, ::testing::ValuesIn(kLabels), RowName<Labels>);

using WeightPageEntry = PageTest;

TEST_F(WeightPageEntry, BringsThePoundLabelsBack) {
    Open(kPage);
    ClickOption("Mass", kToImperial);
    ASSERT_EQ(Caption("PoundsKilograms"), "Kilograms");
    ClickTab(kPage + 1);
    ClickTab(kPage);
    EXPECT_EQ(Caption("PoundsKilograms"), "Pounds");
    EXPECT_EQ(Caption("OuncesGrams"), "Ounces");
    EXPECT_EQ(Caption("NearestMass"), "to nearest 0.1 gram");
    EXPECT_EQ(state.MassChoice, kToMetric);
}

}  // namespace

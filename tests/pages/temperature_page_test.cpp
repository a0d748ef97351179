#include <gtest/gtest.h>

#include <string>

#include "tests/conversions/row_name.h"
#include "tests/pages/page_test.h"

namespace {

constexpr int kPage = 4;

enum Direction { kCelsiusToFahrenheit, kFahrenheitToCelsius };

struct Reading : NamedRow {
    std::string typed;
    Direction direction;
    std::string inputAfter;
    std::string result;
};

using TemperaturePage = PageRowTest<Reading>;

TEST_P(TemperaturePage, ConvertShowsTheOtherScale) {
    const Reading& row = GetParam();
    Open(kPage);
    ClickOption("FromCorF", row.direction);
    Type("InputTemp", QString::fromStdString(row.typed));
    ClickButton("BtnConvert4");
    EXPECT_EQ(Text("InputTemp").toStdString(), row.inputAfter);
    EXPECT_EQ(Text("OutputValue4").toStdString(), row.result);
    EXPECT_EQ(FocusName(), "BtnClear(4)");
}

const Reading kReadings[] = {
    {"Freezing", "0", kCelsiusToFahrenheit, "0", "32 degrees F"},
    {"Boiling", "100", kCelsiusToFahrenheit, "100", "212 degrees F"},
    {"MinusFortyCelsius", "-40", kCelsiusToFahrenheit, "-40", "-40 degrees F"},
    {"BodyTemperature", "37", kCelsiusToFahrenheit, "37", "98.6 degrees F"},
    {"MixedNumberRewritten", "1 1/2", kCelsiusToFahrenheit, "1.5", "34.7 degrees F"},
    {"EmptyReadsZero", "", kCelsiusToFahrenheit, "0", "32 degrees F"},
    {"BodyTemperatureBack", "98.6", kFahrenheitToCelsius, "98.6", "37 degrees C"},
    {"ZeroFahrenheit", "0", kFahrenheitToCelsius, "0", "-17.8 degrees C"},
    {"RoundsToOneIsSingular", "33.8", kFahrenheitToCelsius, "33.8", "1 degree C"},
    {"MinusFortyFahrenheit", "-40", kFahrenheitToCelsius, "-40", "-40 degrees C"},
    {"LettersReadZero", "abc", kFahrenheitToCelsius, "0", "-17.8 degrees C"},
    {"TrailingLetterDropped", "98.6F", kFahrenheitToCelsius, "98.6", "37 degrees C"},
};

INSTANTIATE_TEST_SUITE_P(Form1, TemperaturePage, ::testing::ValuesIn(kReadings), RowName<Reading>);

class TemperatureDirection : public PageTest {};

// The shown result belonged to the other direction: it goes at once, and the
// typed number stays for the next Convert.
TEST_F(TemperatureDirection, ChangingItEmptiesTheResultAndKeepsTheNumber) {
    Open(kPage);
    Type("InputTemp", "100");
    ClickButton("BtnConvert4");
    ASSERT_EQ(Text("OutputValue4"), "212 degrees F");
    ClickOption("FromCorF", kFahrenheitToCelsius);
    EXPECT_EQ(state.FromCorFChoice, kFahrenheitToCelsius);
    EXPECT_EQ(Text("OutputValue4"), "");
    EXPECT_EQ(Text("InputTemp"), "100");
    ClickButton("BtnConvert4");
    EXPECT_EQ(Text("OutputValue4"), "37.8 degrees C");
    ClickOption("FromCorF", kCelsiusToFahrenheit);
    EXPECT_EQ(Text("OutputValue4"), "");
    EXPECT_EQ(state.FromCorFChoice, kCelsiusToFahrenheit);
}

}  // namespace

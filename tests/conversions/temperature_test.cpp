#include "pages/arithmetic/temperature.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/conversions/row_name.h"

namespace {

enum Direction : Globals::Choice { kCelsiusToFahrenheit, kFahrenheitToCelsius };

struct Reading : NamedRow {
    std::string typed;
    Globals::Choice direction;
    std::string inputAfter;
    std::string result;
};

class Temperature : public ::testing::TestWithParam<Reading> {};

TEST_P(Temperature, RewritesInputAndWritesResult) {
    const Reading& row = GetParam();
    Globals state;
    state.FromCorFChoice = row.direction;
    TemperatureBoxes boxes{row.typed, "old result"};

    ConvertTemperature(state, boxes);

    EXPECT_EQ(boxes.InputTemp, row.inputAfter);
    EXPECT_EQ(boxes.OutputValue4, row.result);
}

const std::vector<Reading> kWorkedExamples{
    {"Freezing_CtoF", "0", kCelsiusToFahrenheit, "0", "32 degrees F"},
    {"Boiling_CtoF", "100", kCelsiusToFahrenheit, "100", "212 degrees F"},
    {"MinusForty_CtoF", "-40", kCelsiusToFahrenheit, "-40", "-40 degrees F"},
    {"Body_CtoF", "37", kCelsiusToFahrenheit, "37", "98.6 degrees F"},
    {"RoundsToTenth_CtoF", "36.6", kCelsiusToFahrenheit, "36.6", "97.9 degrees F"},
    {"MixedNumber_CtoF", "1 1/2", kCelsiusToFahrenheit, "1.5", "34.7 degrees F"},
    {"Empty_CtoF", "", kCelsiusToFahrenheit, "0", "32 degrees F"},
    {"Body_FtoC", "98.6", kFahrenheitToCelsius, "98.6", "37 degrees C"},
    {"Freezing_FtoC", "32", kFahrenheitToCelsius, "32", "0 degrees C"},
    {"Boiling_FtoC", "212", kFahrenheitToCelsius, "212", "100 degrees C"},
    {"Zero_FtoC", "0", kFahrenheitToCelsius, "0", "-17.8 degrees C"},
    {"JustBelowOneIsSingular_FtoC", "33.8", kFahrenheitToCelsius, "33.8", "1 degree C"},
    {"AboveOneIsPlural_FtoC", "34", kFahrenheitToCelsius, "34", "1.1 degrees C"},
    {"Letters_FtoC", "abc", kFahrenheitToCelsius, "0", "-17.8 degrees C"},
};
INSTANTIATE_TEST_SUITE_P(WorkedExamples, Temperature, ::testing::ValuesIn(kWorkedExamples),
                         RowName<Reading>);

const std::vector<Reading> kEdgeCases{
    {"MinusForty_FtoC", "-40", kFahrenheitToCelsius, "-40", "-40 degrees C"},
    {"TrailingLetterIgnored", "98.6F", kFahrenheitToCelsius, "98.6", "37 degrees C"},
    {"MinusOneIsPlural", "30.2", kFahrenheitToCelsius, "30.2", "-1 degrees C"},
    {"HalfDegreeIsPlural", "-17.5", kCelsiusToFahrenheit, "-17.5", "0.5 degrees F"},
    {"HugeButInRange", "1e307", kCelsiusToFahrenheit, "1E+307", "1.8E+307 degrees F"},
    {"BeyondDoubleRange", "1e308", kCelsiusToFahrenheit, "1E+308", ""},
    {"NegativeBeyondDoubleRange", "-1e308", kCelsiusToFahrenheit, "-1E+308", ""},
};
INSTANTIATE_TEST_SUITE_P(EdgeCases, Temperature, ::testing::ValuesIn(kEdgeCases), RowName<Reading>);

TEST(TemperatureDirection, ConvertingAgainConvertsTheSameNumberTheOtherWay) {
    Globals state;
    state.FromCorFChoice = kCelsiusToFahrenheit;
    TemperatureBoxes boxes{"100", ""};
    ConvertTemperature(state, boxes);
    ASSERT_EQ(boxes.OutputValue4, "212 degrees F");

    state.FromCorFChoice = kFahrenheitToCelsius;
    ConvertTemperature(state, boxes);
    EXPECT_EQ(boxes.InputTemp, "100");
    EXPECT_EQ(boxes.OutputValue4, "37.8 degrees C");
}

}  // namespace

/*
 * Checks what happens when the texts a Celsius conversion left behind are converted again after
 * the direction is switched. The input box is read again, so 100 gives 212 degrees F one way and
 * 37.8 degrees C the other.
 */
#include <gtest/gtest.h>

#include "pages/arithmetic/temperature.h"
#include "tests/cases/temperature_cases.h"
#include "tests/conversions/page_arithmetic.h"

namespace {

using namespace temperature_cases;

TEST(TemperatureDirection, ConvertingAgainConvertsTheSameNumberTheOtherWay) {
    Globals choices;
    choices.FromCorFChoice = 0;
    const TemperatureTexts celsius = ConvertTemperature(choices, {"100", ""});
    ASSERT_EQ(celsius.OutputValue4, "212 degrees F");
    choices.FromCorFChoice = 1;
    // The whole result of the first conversion is passed back, so the input text alone should
    // drive the second.
    const TemperatureTexts fahrenheit = ConvertTemperature(choices, celsius);
    EXPECT_EQ(fahrenheit.InputTemp, "100");
    EXPECT_EQ(fahrenheit.OutputValue4, "37.8 degrees C");
}

}  // namespace

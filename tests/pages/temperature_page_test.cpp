#include <gtest/gtest.h>

#include "tests/cases/temperature_cases.h"
#include "tests/pages/page_test.h"

namespace {

constexpr int kPage = kTemperature;

enum Direction { kCelsiusToFahrenheit, kFahrenheitToCelsius };

using namespace temperature_cases;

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

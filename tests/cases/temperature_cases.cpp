/*
 * Builds the temperature page tables. Reading clicks the direction option, types InputTemp, and
 * expects the rewritten input and OutputValue4 after Convert. Fahrenheit is Celsius × 9 / 5 + 32,
 * shown to a tenth with any trailing .0 dropped. "degree" is singular for a result of 1, but
 * plural for 1.1, -1 and 0.5.
 */
#include "tests/cases/temperature_cases.h"

#include <string>

namespace temperature_cases {
namespace {

// The values are the Index of the FromCorF option, so Celsius to Fahrenheit is 0.
enum Direction : int { kCelsiusToFahrenheit, kFahrenheitToCelsius };

PageCase Reading(std::string name, std::string typed, Direction direction, std::string inputAfter,
                 std::string result) {
    return {{std::move(name)},
            kTemperature,
            {{"FromCorF", direction}},
            {{"InputTemp", std::move(typed)}},
            {{"InputTemp", std::move(inputAfter)}, {"OutputValue4", std::move(result)}}};
}

}  // namespace

const std::vector<PageCase>& WorkedExamples() {
    // 36.6 × 9 / 5 + 32 = 97.88, which rounds to 97.9. 33.8 °F is exactly 1 °C, so "degree" is
    // singular. Letters or an empty box read as 0 and are rewritten as "0".
    static const std::vector<PageCase> cases{
        Reading("Freezing_CtoF", "0", kCelsiusToFahrenheit, "0", "32 degrees F"),
        Reading("Boiling_CtoF", "100", kCelsiusToFahrenheit, "100", "212 degrees F"),
        Reading("MinusForty_CtoF", "-40", kCelsiusToFahrenheit, "-40", "-40 degrees F"),
        Reading("Body_CtoF", "37", kCelsiusToFahrenheit, "37", "98.6 degrees F"),
        Reading("RoundsToTenth_CtoF", "36.6", kCelsiusToFahrenheit, "36.6", "97.9 degrees F"),
        Reading("MixedNumber_CtoF", "1 1/2", kCelsiusToFahrenheit, "1.5", "34.7 degrees F"),
        Reading("Empty_CtoF", "", kCelsiusToFahrenheit, "0", "32 degrees F"),
        Reading("Body_FtoC", "98.6", kFahrenheitToCelsius, "98.6", "37 degrees C"),
        Reading("Freezing_FtoC", "32", kFahrenheitToCelsius, "32", "0 degrees C"),
        Reading("Boiling_FtoC", "212", kFahrenheitToCelsius, "212", "100 degrees C"),
        Reading("Zero_FtoC", "0", kFahrenheitToCelsius, "0", "-17.8 degrees C"),
        Reading("JustBelowOneIsSingular_FtoC", "33.8", kFahrenheitToCelsius, "33.8", "1 degree C"),
        Reading("AboveOneIsPlural_FtoC", "34", kFahrenheitToCelsius, "34", "1.1 degrees C"),
        Reading("Letters_FtoC", "abc", kFahrenheitToCelsius, "0", "-17.8 degrees C"),
    };
    return cases;
}

const std::vector<PageCase>& EdgeCases() {
    // 1e307 × 1.8 = 1.8e307 still fits in a double. 1e308 × 1.8 passes the largest double, about
    // 1.8e308, so the result is empty. The trailing F in "98.6F" is dropped from the box.
    static const std::vector<PageCase> cases{
        Reading("MinusForty_FtoC", "-40", kFahrenheitToCelsius, "-40", "-40 degrees C"),
        Reading("TrailingLetterIgnored", "98.6F", kFahrenheitToCelsius, "98.6", "37 degrees C"),
        Reading("MinusOneIsPlural", "30.2", kFahrenheitToCelsius, "30.2", "-1 degrees C"),
        Reading("HalfDegreeIsPlural", "-17.5", kCelsiusToFahrenheit, "-17.5", "0.5 degrees F"),
        Reading("HugeButInRange", "1e307", kCelsiusToFahrenheit, "1E+307", "1.8E+307 degrees F"),
        Reading("BeyondDoubleRange", "1e308", kCelsiusToFahrenheit, "1E+308", ""),
        Reading("NegativeBeyondDoubleRange", "-1e308", kCelsiusToFahrenheit, "-1E+308", ""),
    };
    return cases;
}

}  // namespace temperature_cases

#include "pages/arithmetic/temperature.h"

#include <array>
#include <cmath>
#include <string_view>

#include "engine/counts.h"
#include "engine/number_text.h"
#include "engine/unit_counts.h"
#include "engine/unit_words.h"
#include "pages/arithmetic/typed_number.h"

namespace {

struct TemperatureDirection {
    double (*convert)(double);
    std::string_view unitLetter;  // after the English degrees
    CountPattern degrees;         // the catalogue's "{count} degrees Fahrenheit"
};

// By the Index of the direction options; each step in the order written.
constexpr std::array<TemperatureDirection, 2> kDirections{{
    {[](double celsius) { return celsius * 9 / 5 + 32; }, "F", kFahrenheitCount},
    {[](double fahrenheit) { return (fahrenheit - 32) * 5 / 9; }, "C", kCelsiusCount},
}};

const TemperatureDirection& DirectionFor(Choice fromCorF) {
    return kDirections[fromCorF == 0 ? 0 : 1];
}

constexpr UnitWord kDegreeWord{" degree ", " degrees "};

}  // namespace

TemperatureTexts ConvertTemperature(const Globals& choices, TemperatureTexts texts) {
    const double typed = TakeTypedNumber(texts.InputTemp);
    const TemperatureDirection& direction = DirectionFor(choices.FromCorFChoice);
    const double converted = direction.convert(typed);
    texts.OutputValue4.clear();
    if (!std::isfinite(converted)) {
        return texts;
    }
    const double rounded = RoundToDecimals(converted, 1);
    if (!KeepsEnglishForms()) {
        texts.OutputValue4 = Counted(direction.degrees, NumberCount(NumberText(rounded)));
        return texts;
    }
    texts.OutputValue4 = NumberText(rounded);
    // Unlike the counts of lengths and weights, degrees are plural at 0 and
    // below: only exactly 1 degree is singular.
    texts.OutputValue4 += rounded == 1 ? kDegreeWord.singular : kDegreeWord.plural;
    texts.OutputValue4 += direction.unitLetter;
    return texts;
}

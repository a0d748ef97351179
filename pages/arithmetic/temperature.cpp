#include "pages/arithmetic/temperature.h"

#include <array>
#include <cmath>
#include <string_view>

#include "engine/number_text.h"
#include "engine/unit_words.h"
#include "pages/arithmetic/typed_number.h"

namespace {

struct TemperatureDirection {
    double (*convert)(double);
    std::string_view unitLetter;
};

// By the Index of the direction options; each step in the order written.
constexpr std::array<TemperatureDirection, 2> kDirections{{
    {[](double celsius) { return celsius * 9 / 5 + 32; }, "F"},
    {[](double fahrenheit) { return (fahrenheit - 32) * 5 / 9; }, "C"},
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
    texts.OutputValue4 = NumberText(rounded);
    // Unlike the counts of lengths and weights, degrees are plural at 0 and
    // below: only exactly 1 degree is singular.
    texts.OutputValue4 += rounded == 1 ? kDegreeWord.singular : kDegreeWord.plural;
    texts.OutputValue4 += direction.unitLetter;
    return texts;
}

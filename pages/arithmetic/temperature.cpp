#include "pages/arithmetic/temperature.h"

#include <array>
#include <cmath>
#include <string_view>

#include "engine/number_text.h"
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

const TemperatureDirection& DirectionFor(Globals::Choice fromCorF) {
    return kDirections[fromCorF == 0 ? 0 : 1];
}

}  // namespace

void ConvertTemperature(Globals& state, TemperatureBoxes& boxes) {
    const double typed = TakeTypedNumber(state, boxes.InputTemp);
    const TemperatureDirection& direction = DirectionFor(state.FromCorFChoice);
    const double converted = direction.convert(typed);
    boxes.OutputValue4.clear();
    if (!std::isfinite(converted)) {
        return;
    }
    const double rounded = RoundToDecimals(converted, 1);
    boxes.OutputValue4 = NumberText(rounded);
    boxes.OutputValue4 += rounded == 1 ? " degree " : " degrees ";
    boxes.OutputValue4 += direction.unitLetter;
}

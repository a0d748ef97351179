#include "pages/arithmetic/metric_to_feet_inches.h"

#include <cmath>

#include "engine/number_text.h"
#include "pages/arithmetic/metric_units.h"
#include "pages/arithmetic/signed_result.h"
#include "pages/arithmetic/typed_number.h"

namespace {

constexpr Globals::Choice kFeetAndInches = 0;
// What a length that rounds to nothing reads.
constexpr std::string_view kZeroLengthText = " inch";

// Splits the rounded inches into feet and inches in floating point, which
// holds every size a double can.
void SplitIntoFeet(Globals& state) {
    if (state.FeetInchesChoice == kFeetAndInches) {
        state.WholeFeet = std::floor(state.InchCount / kInchesPerFoot);
        state.WholeInches = std::fmod(state.InchCount, kInchesPerFoot);
    } else {
        state.WholeInches = state.InchCount;
    }
}

std::string ComposeInches(const Globals& state) {
    std::string text;
    if (state.WholeFeet > 0 && state.FeetInchesChoice == kFeetAndInches) {
        text += NumberText(state.WholeFeet);
        text += " feet ";
    }
    if (state.WholeInches > 0) {
        text += NumberText(state.WholeInches);
        if (!state.FractionText.empty()) {
            text += " and ";
        }
    }
    text += state.FractionText;
    text += kZeroLengthText;
    if (state.WholeInches > 1) {
        text += "es";
    }
    return text;
}

}  // namespace

void ConvertMetricToFeetInches(Globals& state, MetricToFeetInchesBoxes& boxes) {
    state.Factor = MetricUnitFor(state.ConvertFromChoice).unitsPerInch;
    state.InchValue = TakeTypedNumber(state, boxes.InputValue) / state.Factor;
    boxes.OutputValue.clear();
    if (!std::isfinite(state.InchValue)) {
        return;
    }
    const double inches = std::fabs(state.InchValue);
    state.InchCount = std::floor(inches);
    state.InchFraction = inches - state.InchCount;
    state.RoundToChosenFraction(state.ConvertToChoice);
    SplitIntoFeet(state);
    boxes.OutputValue = WithSign(state.InchValue < 0, ComposeInches(state), kZeroLengthText);
}

#include "pages/arithmetic/scale_to_scale.h"

#include "pages/arithmetic/scale_ratio.h"
#include "pages/arithmetic/scaled_length.h"
#include "pages/arithmetic/typed_number.h"

namespace {

// The short words of this page: no plural but for the metres, and an inch
// word only when there is something to measure in inches.
LengthWords ChooseShortWords(Globals& state) {
    if (IsImperialGrouping(state.OutUnitsChoice)) {
        const bool noInches = state.WholeInches == 0 && state.FractionText.empty();
        state.InchWord = noInches ? "" : " in ";
    } else {
        state.MeterWord = state.WholeMeters > 1 ? " meters " : " meter ";
    }
    return {" mi ", " ft ", state.InchWord, " & ", state.MeterWord, " cm ", " mm "};
}

}  // namespace

void ConvertScaleToScale(Globals& state, ScaleToScaleBoxes& boxes) {
    LookUpRatio(state, state.ConvertFromScaleChoice, boxes.CustomScaleFrom);
    state.Numerator = state.Factor;
    LookUpRatio(state, state.ConvertToScaleChoice, boxes.CustomScaleTo);
    state.Denominator = state.Factor;
    state.LookUpInchesPerUnit();
    boxes.OutputValue7.clear();
    const double modelLength = TakeTypedNumber(state, boxes.Input6);
    state.ScaledInches =
        ((modelLength * state.InchesPerUnit) * state.Numerator) / state.Denominator;
    // The result comes in the unit family of the input.
    state.OutUnitsChoice = state.InUnitsChoice;
    boxes.OutputValue7 = DescribeScaledLength(state, state.ScaledInches, ChooseShortWords);
}

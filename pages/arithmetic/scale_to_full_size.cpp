#include "pages/arithmetic/scale_to_full_size.h"

#include "pages/arithmetic/scale_ratio.h"
#include "pages/arithmetic/scaled_length.h"
#include "pages/arithmetic/typed_number.h"

void ConvertScaleToFullSize(Globals& state, ScaleToFullSizeBoxes& boxes) {
    LookUpRatio(state, state.FromScaleChoice, boxes.CustomScale2);
    state.LookUpInchesPerUnit();
    boxes.OutputValue5.clear();
    const double modelLength = TakeTypedNumber(state, boxes.Input5);
    // The model length is multiplied by the ratio first, then turned into inches.
    const double fullSizeInches = (modelLength * state.Factor) * state.InchesPerUnit;
    boxes.OutputValue5 = DescribeScaledLength(state, fullSizeInches, ChooseFullLengthWords);
}

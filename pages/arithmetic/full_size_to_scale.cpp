#include "pages/arithmetic/full_size_to_scale.h"

#include "pages/arithmetic/scale_ratio.h"
#include "pages/arithmetic/scaled_length.h"
#include "pages/arithmetic/typed_number.h"

void ConvertFullSizeToScale(Globals& state, FullSizeToScaleBoxes& boxes) {
    LookUpRatio(state, state.ToScaleChoice, boxes.CustomScale);
    state.LookUpInchesPerUnit();
    boxes.OutputValue3.clear();
    const double fullSize = TakeTypedNumber(state, boxes.Input3);
    state.ScaledInches = (fullSize * state.InchesPerUnit) / state.Factor;
    boxes.OutputValue3 = DescribeScaledLength(state, state.ScaledInches, ChooseFullLengthWords);
}

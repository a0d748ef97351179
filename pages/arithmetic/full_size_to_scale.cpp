/*
 * Converts a full-size length to model size: the input is turned into inches, divided by the ratio
 * R of 1:R and described in the chosen grouping with full unit words. For example, 87 feet at 1:87
 * give 1044 / 87 = 12 inches.
 */
#include "pages/arithmetic/full_size_to_scale.h"

#include "engine/scale_lookup.h"
#include "pages/arithmetic/scale_ratio.h"
#include "pages/arithmetic/scaled_length.h"
#include "pages/arithmetic/typed_number.h"

FullSizeToScaleTexts ConvertFullSizeToScale(const Globals& choices, FullSizeToScaleTexts texts) {
    const double ratio = LookUpRatio(choices.ToScaleChoice, texts.CustomScale);
    const double fullSize = TakeTypedNumber(texts.Input3);
    const double scaledInches = (fullSize * LookUpInchesPerUnit(choices.InUnitsChoice)) / ratio;
    texts.OutputValue3 =
        DescribeScaledLength(scaledInches, choices.OutUnitsChoice, ChooseFullLengthWords);
    return texts;
}

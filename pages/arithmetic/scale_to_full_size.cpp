/*
 * Converts a model length to full size: the length is multiplied by the ratio R of 1:R, turned
 * into inches and described with full unit words in the chosen grouping. For example, 2 inches at
 * 1:87 give 174 inches.
 */
#include "pages/arithmetic/scale_to_full_size.h"

#include "engine/scale_lookup.h"
#include "pages/arithmetic/scale_ratio.h"
#include "pages/arithmetic/scaled_length.h"
#include "pages/arithmetic/typed_number.h"

ScaleToFullSizeTexts ConvertScaleToFullSize(const Globals& choices, ScaleToFullSizeTexts texts) {
    const double ratio = LookUpRatio(choices.FromScaleChoice, texts.CustomScale2);
    const double modelLength = TakeTypedNumber(texts.Input5);
    // The model length is multiplied by the ratio first, then turned into inches.
    const double fullSizeInches =
        (modelLength * ratio) * LookUpInchesPerUnit(choices.InUnitsChoice);
    texts.OutputValue5 =
        DescribeScaledLength(fullSizeInches, choices.OutUnitsChoice, ChooseFullLengthWords);
    return texts;
}

#pragma once

#include <string>

#include "engine/conversion_state.h"

// Page "Scale to Another Scale": a model length at one scale to the length of
// the same object at another, in the unit family of the input.
struct ScaleToScaleTexts {
    std::string Input6, CustomScaleFrom, CustomScaleTo, OutputValue7;
};

// The Convert action: reads the two scales (ConvertFromScaleChoice and
// ConvertToScaleChoice, or the custom boxes) and the input unit
// (InUnitsChoice, which also picks the grouping of the result); gives Input6
// and the custom boxes in use rewritten to the numbers used, and the result
// in OutputValue7 with short words ("5 ft 5 & 5/16 in ").
ScaleToScaleTexts ConvertScaleToScale(const Globals& choices, ScaleToScaleTexts texts);

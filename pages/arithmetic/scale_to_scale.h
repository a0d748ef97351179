#pragma once

#include <string>

#include "engine/conversion_state.h"

// Page "Scale to Another Scale": a model length at one scale to the length of
// the same object at another, in the unit family of the input.
struct ScaleToScaleBoxes {
    std::string Input6, CustomScaleFrom, CustomScaleTo, OutputValue7;
};

// The Convert action: reads the two scales (ConvertFromScaleChoice and
// ConvertToScaleChoice, or the custom boxes) and the input unit
// (InUnitsChoice, which also becomes OutUnitsChoice); rewrites Input6 and the
// custom boxes in use to the numbers used; writes the result into
// OutputValue7 with short words ("5 ft 5 & 5/16 in ").
void ConvertScaleToScale(Globals& state, ScaleToScaleBoxes& boxes);

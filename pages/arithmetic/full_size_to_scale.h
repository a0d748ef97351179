#pragma once

#include <string>

#include "engine/conversion_state.h"

// Page "1:1 to Model RR Scale": a full-size length to its length on a model.
struct FullSizeToScaleBoxes {
    std::string Input3, CustomScale, OutputValue3;
};

// The Convert action: reads the scale (ToScaleChoice, or CustomScale for the
// custom scale), the input unit (InUnitsChoice) and the grouping
// (OutUnitsChoice); rewrites Input3 and, for the custom scale, CustomScale to
// the numbers used; writes the result into OutputValue3.
void ConvertFullSizeToScale(Globals& state, FullSizeToScaleBoxes& boxes);

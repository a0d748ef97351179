#pragma once

#include <string>

#include "engine/conversion_state.h"

// Page "1:1 to Model RR Scale": a full-size length to its length on a model.
struct FullSizeToScaleTexts {
    std::string Input3, CustomScale, OutputValue3;
};

// The Convert action: reads the scale (ToScaleChoice, or CustomScale for the
// custom scale), the input unit (InUnitsChoice) and the grouping
// (OutUnitsChoice); gives Input3 and, for the custom scale, CustomScale
// rewritten to the numbers used, and the result in OutputValue3.
FullSizeToScaleTexts ConvertFullSizeToScale(const Globals& choices, FullSizeToScaleTexts texts);

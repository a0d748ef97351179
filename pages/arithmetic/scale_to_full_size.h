#pragma once

#include <string>

#include "engine/conversion_state.h"

// Page "Model RR Scale to 1:1": a length measured on a model to the full-size
// length it stands for.
struct ScaleToFullSizeTexts {
    std::string Input5, CustomScale2, OutputValue5;
};

// The Convert action: reads the scale (FromScaleChoice, or CustomScale2 for the
// custom scale), the input unit (InUnitsChoice) and the grouping
// (OutUnitsChoice); gives Input5 and, for the custom scale, CustomScale2
// rewritten to the numbers used, and the result in OutputValue5.
ScaleToFullSizeTexts ConvertScaleToFullSize(const Globals& choices, ScaleToFullSizeTexts texts);

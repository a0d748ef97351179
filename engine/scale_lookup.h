#pragma once

#include <optional>

#include "engine/conversion_state.h"

// The ratio R of 1:R for scale index 0 .. 10; the custom scale 11, whose
// ratio the page's own box holds, and any other index have none.
std::optional<double> LookUpScaleRatio(Choice ScaleIndex);

// The inches in one input unit of the scale pages (InUnitsChoice: 0 miles,
// 1 feet, 2 inches, 3 meters, 4 cm, 5 mm). Millimetres, the last unit, also
// stand in for any unknown choice.
double LookUpInchesPerUnit(Choice InUnitsChoice);

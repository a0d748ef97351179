#pragma once

#include <string>

#include "engine/conversion_state.h"

// A scale for a page's scale option (see engine/named_scales.h for what
// names a scale): the page's option of that ratio ("HO" and "1:87.1" are
// option 2), or the custom scale with the ratio for its box ("TT" is 1:120).
// The window clamps a custom ratio outside 1 to 1000 and shows what it used;
// a command line says so instead.
struct ScaleReading {
    Choice index = 0;         // the scale option's Index; the custom one for any other ratio
    std::string customRatio;  // R, for the custom scale's box
    std::string problem;      // why the text is no scale; empty when it is one
};

ScaleReading ReadScale(std::string_view text);

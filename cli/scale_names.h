#pragma once

#include <string>
#include <string_view>

#include "engine/conversion_state.h"

// The value of a scale option: one of the window's scale options by its
// family ("HO") or by its ratio as the option writes it ("1:87.1"), or a
// custom ratio "1:R" (or plain R) with R from 1 to 1000. The window clamps a
// custom ratio outside that range and shows what it used; a command line says
// so instead.
struct ScaleReading {
    Choice index = 0;              // the scale option's Index; the custom one for a custom ratio
    std::string_view customRatio;  // R, for the custom scale's box
    std::string problem;           // why the text is no scale; empty when it is one
};

ScaleReading ReadScale(std::string_view text);

// What the help and the messages list: "Z, N, HO, OO, S, O, 1:220, 1:160 ... 1:32".
std::string ScaleNamesHelp();

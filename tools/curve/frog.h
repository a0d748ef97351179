#pragma once

#include <string_view>

#include "forms/tool_form.h"

namespace curve {

// A turnout's frog: its number N and its angle, by the half-angle definition
// N = 1 / (2 tan(angle / 2)), which makes the frog an isosceles triangle N
// long for a spread of 1. (The cotangent definition, N = 1 / tan(angle), gives
// a slightly smaller angle: 9.46 degrees for #6 where this gives 9.53.)

// The angle of a frog number as typed, in degrees to 0.01 and in whole
// degrees and minutes: "9.53 degrees (9 degrees 32 minutes)"; in German
// "9,53 Grad (9 Grad 32 Minuten)".
ToolAnswer FrogAngleOfNumber(std::string_view typedNumber);

// The frog number of an angle in degrees as typed, to 0.01: "#4.76". The
// angle is less than 180 degrees.
ToolAnswer FrogNumberOfAngle(std::string_view typedAngle);

}  // namespace curve

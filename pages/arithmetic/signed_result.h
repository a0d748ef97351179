#pragma once

#include <string>

// Negative lengths and weights are shown as the result for their magnitude
// with a minus sign in front, as the catalogue places it, except where the
// magnitude shows as nothing, so that no "-" stands alone. `negative` is for
// a magnitude that shows: the caller knows when it has rounded to nothing.
std::string WithSign(bool negative, std::string magnitudeText);

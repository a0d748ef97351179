#pragma once

#include "forms/figure.h"

namespace curve {

// A frog drawn as its two rails from the point at the frog's true angle, N
// long for a spread of 1, with its number and its angle in degrees.
Figure FrogFigure(double number, double degrees);

}  // namespace curve

#pragma once

#include <string>

#include "forms/figure.h"
#include "tools/curve/degree_of_curvature.h"

namespace curve {

// A curve drawn to show its degree: the whole circle of the curve, the
// 100 ft chord or arc on it at its true angle, the radii to its ends, and the
// numbers. Not to scale: every curve is drawn the same size.
struct CurveSketch {
    CurveDefinition definition;
    double degrees;           // the angle the 100 ft spans
    std::string degreesText;  // "36.5 degrees", in the current language
    std::string fullSize;     // the full-size radius in feet: "159.7" ("159,7" in German)
    std::string model;        // the model radius with its unit: "22.0 in"
};

Figure CurveFigure(const CurveSketch& sketch);

}  // namespace curve

#pragma once

#include <cstddef>
#include <string_view>

#include "forms/tool_form.h"

namespace curve {

// The degree of curvature: how sharply a full-size curve bends, as the angle
// at its centre that 100 ft of it spans. By the chord, as American railways
// measure it, the angle between the ends of a 100 ft chord: R = 50 / sin(D / 2);
// by the arc, of a 100 ft arc: R = 18000 / (pi x D); R in feet, D in degrees.
// A model's radius stands for R at the model's scale. The answers are in the
// current language.

enum class CurveDefinition { Chord, Arc };

struct ModelCurve {
    double ratio;      // R of the scale 1:R
    std::size_t unit;  // in kLengthUnits, of the model radius typed or answered
};

// The full-size radius of a model radius as typed and its degrees by both
// definitions, each to 0.1: "159.7 ft full size: 36.5 degrees (chord),
// 35.9 degrees (arc)"; a radius under 50 ft has no degree by the chord. The
// figure draws the 100 ft chord, or the 100 ft arc where no chord fits.
ToolAnswer DegreesOfModelRadius(std::string_view typedRadius, const ModelCurve& curve);

// The model radius of degrees as typed, by the definition, with its full-size
// radius: "79.0 in (573.7 ft full size)". By the chord, D is at most 180: a
// 100 ft chord spans at most half a circle.
ToolAnswer ModelRadiusOfDegrees(std::string_view typedDegrees, CurveDefinition definition,
                                const ModelCurve& curve);

}  // namespace curve

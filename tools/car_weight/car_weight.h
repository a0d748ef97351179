#pragma once

#include <cstddef>
#include <string_view>

#include "forms/tool_form.h"

namespace car_weight {

// The weight the modellers' recommended practice gives a car of a body
// length: an initial weight plus a weight per inch of the length, by scale.

// The weight of a car of the length as typed, in the unit at that position
// of kLengthUnits (see engine/length_units.h), at the scale 1:R: "4.0 oz
// (113 g)", to 0.1 oz and to the whole gram, both from the weight before
// rounding. The weight is worked out on the decimal values typed, so that an
// exact tie goes to the even neighbour as a person would round it; a length
// written with more digits than that arithmetic holds is refused. A scale the
// practice gives no weights for is refused, with those it gives them for.
ToolAnswer CarWeight(std::string_view length, std::size_t unit, double ratio,
                     std::string_view scale);

}  // namespace car_weight

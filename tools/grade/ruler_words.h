#pragma once

#include <cstddef>
#include <string>

// A length as LengthText writes it (see tools/shared/track_values.h), with
// the ruler's words beside a length in inches or feet: "120.0 in (10 feet)";
// a length too short for them goes without.
std::string LengthWithRulerWords(double length, std::size_t unit);

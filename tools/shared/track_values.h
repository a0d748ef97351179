#pragma once

#include <cstddef>
#include <string>

#include "language/translation.h"
#include "tools/shared/typed_value.h"

// What the track tools (grade, helix) read and write alike: the grade typed
// in their fields, and lengths in one of kLengthUnits (see
// engine/length_units.h), the unit the user typed them in.

// The sentences that refuse a grade typed (see tools/shared/typed_value.h).
inline constexpr ValueWords kGradeWords{N_("grade {value} {problem}"),
                                        N_("grade {value} is not more than 0")};

// A length to one decimal in its unit: "612.6 in" ("612,6 in" in German).
std::string LengthText(double length, std::size_t unit);

#pragma once

#include <string_view>

#include "engine/conversion_state.h"

// The rounding note beside a scale page's result, for an output grouping (or,
// on "Scale to Another Scale", the input unit that picks the grouping):
// "to nearest 1/32 inch" for the imperial ones, "to nearest millimeter" else.
std::string_view RoundingNoteFor(Choice groupingOrUnit);

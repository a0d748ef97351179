#pragma once

#include <string_view>

#include "engine/conversion_state.h"
#include "language/translation.h"

// The rounding notes beside a scale page's result, the catalogue's texts:
// Translate them where they are shown.
inline constexpr std::string_view kToNearestThirtySecondInch = N_("to nearest 1/32 inch");
inline constexpr std::string_view kToNearestMillimeter = N_("to nearest millimeter");

// The note for an output grouping (or, on "Scale to Another Scale", the input
// unit that picks the grouping): to 1/32 inch for the imperial ones, to the
// millimetre else.
std::string_view RoundingNoteFor(Choice groupingOrUnit);

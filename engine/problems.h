#pragma once

#include <string>
#include <string_view>

#include "language/translation.h"

// The words of the problems that every front end reports, each written once.
// The constants are the catalogue's texts: Translate them where they are shown.

// Of a value, or a result, too large for a number to hold.
inline constexpr std::string_view kBeyondTheRange = N_("lies beyond the range of numbers");

// "the result lies beyond the range of numbers", in the current language.
std::string ResultBeyondTheRange();

// Of a result too small to show.
inline constexpr std::string_view kResultRoundsToNothing = N_("the result rounds to nothing");

#pragma once

#include <string_view>

#include "engine/conversion_state.h"

// The precisions of the inch ladders, as the Index of the first page's
// precision options: 0 is 1/2 inch .. 4 is 1/32 inch.
inline constexpr Choice kHalfInch = 0;
inline constexpr Choice kThirtySecondInch = 4;

// Whole inches with their fraction rounded to a ladder.
struct RoundedInches {
    double InchCount = 0;           // one more than given when the fraction rounded up to an inch
    std::string_view FractionText;  // "1/2", "3/32" ..., empty when it rounds to nothing or an inch
};

// Rounds InchFraction (0 <= fraction < 1) to the ladder of `precision`; a
// fraction on a bound between two steps goes to the step above, and the top
// step carries a full inch into InchCount. A precision outside 0 .. 4 uses
// the nearest of them.
RoundedInches RoundToChosenFraction(double InchCount, double InchFraction, Choice precision);

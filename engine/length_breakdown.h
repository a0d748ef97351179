#pragma once

#include <string_view>

#include "engine/conversion_state.h"

// One length in inches broken down both ways at once: into miles, feet,
// inches and a fraction of an inch, and independently into metres,
// centimetres and millimetres. The scale pages write their results from it.
struct LengthBreakdown {
    double WholeMiles = 0;
    double WholeFeet = 0;           // 0 .. 5279 after the breakdown
    double WholeInches = 0;         // 0 .. 11 after the breakdown
    double InchFraction = 0;        // 0 <= fraction < 1, before the rounding
    std::string_view FractionText;  // the rounded fraction, "" before the rounding
    double WholeMeters = 0;
    double WholeCentimeters = 0;  // 0 .. 99 after the breakdown
    double Millimeters = 0;       // 0 .. 10: ten is possible and is not carried
};

// Splits TotalInches (not negative). The imperial split goes through the mile
// fraction, so many whole-inch lengths land just below the next inch (13
// inches give 1 foot, 0 inches and 0.9999999999999991); the rounding below
// carries them up again.
LengthBreakdown BreakDownLength(double TotalInches);

// Rounds the inch fraction to 1/32 inch into FractionText, carrying a full
// inch into WholeInches and twelve inches into WholeFeet.
LengthBreakdown RoundToThirtySeconds(LengthBreakdown length);

// Carries ten millimetres into a centimetre, a hundred centimetres into a
// metre and a mile of feet into a mile, which RoundToThirtySeconds and the
// millimetres' rounding can leave: the English results keep them ("13
// centimeters 10 millimeters"), a translated one does not.
LengthBreakdown CarryWholeUnits(LengthBreakdown length);

// Folds the larger units into the smaller ones by the output grouping
// (OutUnitsChoice): 1 miles into feet, 2 miles and feet into inches, 4 metres
// into centimetres, 5 metres and centimetres into millimetres; 0, 3 and any
// other grouping leave the counts as they are.
LengthBreakdown RegroupForOutput(LengthBreakdown length, Choice grouping);

// Whether a grouping gives miles, feet and inches rather than metric units.
bool IsImperialGrouping(Choice grouping);

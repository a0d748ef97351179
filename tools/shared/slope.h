#pragma once

#include <optional>
#include <string>

// How steeply track climbs, as the rise over the horizontal run: the grade
// tool's answer, and each turn of a helix.

// A rise over a horizontal run, in one unit; a negative rise falls.
struct Slope {
    double rise = 0;
    double run = 1;  // more than 0
};

// The grade in per cent: rise x 100 / run, the one division last, so that a
// rise of 1 over 800 is exactly 0.125 and rounds to the even 0.12.
double PercentOf(const Slope& slope);

// "2.00 % (1 in 50.0)"; a descent keeps its sign, "-2.00 % (1 in 50.0)", also
// a gentle one, "-0.00 % (1 in 1000000.0)"; no rise at all is "0.00 %
// (level)". In German "2,00 % (1:50,0)" and "0,00 % (eben)". None when a
// number lies beyond the range.
std::optional<std::string> SlopeText(const Slope& slope);

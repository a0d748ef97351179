#pragma once

#include <optional>
#include <string>

namespace car_weight {

// Exact arithmetic on positive fractions of 128-bit whole numbers, for
// answers whose rounding must follow the decimal values typed rather than
// their nearest binary doubles: 1 + 0.5 x 5.1 is exactly 3.55, which is
// halfway between 3.5 and 3.6. Every operation says when its result would
// not fit.

__extension__ typedef unsigned __int128 WholeNumber;

// numerator / denominator, in lowest terms; the denominator is not 0.
struct ExactFraction {
    WholeNumber numerator;
    WholeNumber denominator;
};

// a / b in lowest terms; b is not 0.
ExactFraction Ratio(WholeNumber a, WholeNumber b);

std::optional<ExactFraction> Sum(const ExactFraction& a, const ExactFraction& b);
std::optional<ExactFraction> Product(const ExactFraction& a, const ExactFraction& b);

// 10 to the power, when it fits.
std::optional<WholeNumber> PowerOfTen(unsigned power);

// The value to `decimals` places, an exact tie going to the even neighbour:
// "3.6" for 3.55 and 1 decimal, "18" for 18.4 and none.
std::optional<std::string> RoundedText(const ExactFraction& value, unsigned decimals);

}  // namespace car_weight

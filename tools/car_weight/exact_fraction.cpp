/*
 * Implements ExactFraction arithmetic on unsigned 128-bit numbers. Ratio reduces a fraction by the
 * greatest common divisor. Sum and Product cancel common factors before multiplying, to keep the
 * intermediate values small. Times and Plus report overflow through the compiler's checked
 * builtins, and every caller turns that into nullopt. RoundedText scales by a power of ten, rounds
 * half to even and writes the decimal digits.
 */
#include "tools/car_weight/exact_fraction.h"

#include <algorithm>

namespace car_weight {

namespace {

// Euclid's algorithm: for 12 and 18 it goes 12,18 → 18,12 → 12,6 → 6,0 and gives 6.
WholeNumber CommonDivisor(WholeNumber a, WholeNumber b) {
    while (b != 0) {
        a %= b;
        std::swap(a, b);
    }
    return a;
}

// The builtin returns true when the exact product does not fit in 128 bits.
std::optional<WholeNumber> Times(WholeNumber a, WholeNumber b) {
    WholeNumber product = 0;
    if (__builtin_mul_overflow(a, b, &product)) {
        return std::nullopt;
    }
    return product;
}

std::optional<WholeNumber> Plus(WholeNumber a, WholeNumber b) {
    WholeNumber sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) {
        return std::nullopt;
    }
    return sum;
}

std::string DecimalDigits(WholeNumber value) {
    std::string digits;
    do {
        digits.push_back(static_cast<char>('0' + static_cast<int>(value % 10)));
        value /= 10;
    } while (value != 0);
    std::reverse(digits.begin(), digits.end());
    return digits;
}

}  // namespace

ExactFraction Ratio(WholeNumber a, WholeNumber b) {
    const WholeNumber common = CommonDivisor(a, b);
    return {a / common, b / common};
}

// Adds over the least common denominator. For 1/1 + 51/20: common 1, left 20, right 51,
// denominator 20, giving 71/20 = 3.55.
std::optional<ExactFraction> Sum(const ExactFraction& a, const ExactFraction& b) {
    const WholeNumber common = CommonDivisor(a.denominator, b.denominator);
    const auto left = Times(a.numerator, b.denominator / common);
    const auto right = Times(b.numerator, a.denominator / common);
    const auto denominator = Times(a.denominator / common, b.denominator);
    if (!left || !right || !denominator) {
        return std::nullopt;
    }
    const auto numerator = Plus(*left, *right);
    if (!numerator) {
        return std::nullopt;
    }
    return Ratio(*numerator, *denominator);
}

std::optional<ExactFraction> Product(const ExactFraction& a, const ExactFraction& b) {
    // Each numerator shares no factor with its own denominator, so crosswise
    // is all there is to cancel.
    const WholeNumber first = CommonDivisor(a.numerator, b.denominator);
    const WholeNumber second = CommonDivisor(b.numerator, a.denominator);
    // After the crosswise cancelling the result is already in lowest terms, so no Ratio is needed.
    const auto numerator = Times(a.numerator / first, b.numerator / second);
    const auto denominator = Times(a.denominator / second, b.denominator / first);
    if (!numerator || !denominator) {
        return std::nullopt;
    }
    return ExactFraction{*numerator, *denominator};
}

// Repeated checked multiplication; it fails once the power no longer fits.
std::optional<WholeNumber> PowerOfTen(unsigned power) {
    WholeNumber value = 1;
    for (unsigned i = 0; i < power; ++i) {
        const auto next = Times(value, 10);
        if (!next) {
            return std::nullopt;
        }
        value = *next;
    }
    return value;
}

std::optional<std::string> RoundedText(const ExactFraction& value, unsigned decimals) {
    const auto scale = PowerOfTen(decimals);
    const auto scaled = scale ? Times(value.numerator, *scale) : std::nullopt;
    if (!scaled) {
        return std::nullopt;
    }
    // For 71/20 to 1 decimal: scaled 710, rounded 35, left 10, toNext 10. That is a tie with 35
    // odd, so it becomes 36, written "3.6".
    WholeNumber rounded = *scaled / value.denominator;
    const WholeNumber left = *scaled % value.denominator;
    const WholeNumber toNext = value.denominator - left;
    // This is the rounding step: more than half rounds up, and an exact half rounds up only from
    // an odd value, which gives the even neighbour.
    if (left > toNext || (left == toNext && rounded % 2 == 1)) {
        ++rounded;
    }
    if (decimals == 0) {
        return DecimalDigits(rounded);
    }
    // The fraction digits are zero-padded on the left. For 4.0, rounded 40 gives "0" and "4.0";
    // with 2 decimals, 105 gives "05" and "1.05".
    const std::string fraction = DecimalDigits(rounded % *scale);
    return DecimalDigits(rounded / *scale) + "." + std::string(decimals - fraction.size(), '0') +
           fraction;
}

}  // namespace car_weight

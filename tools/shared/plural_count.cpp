#include "tools/shared/plural_count.h"

#include <cmath>

namespace {

// A fraction takes the form of two: the plural in English and German, and
// the form that the Slavic languages give fractions.
constexpr unsigned long kCountOfAFraction = 2;

// A larger whole number keeps its last six digits, which the plural rules
// look at, above a count that is never one.
constexpr double kLargestCountAsWritten = 1'000'000;

}  // namespace

unsigned long PluralCount(double number) {
    const double size = std::fabs(number);
    if (size != std::floor(size)) {
        return kCountOfAFraction;
    }
    if (size >= kLargestCountAsWritten) {
        return static_cast<unsigned long>(std::fmod(size, kLargestCountAsWritten) +
                                          kLargestCountAsWritten);
    }
    return static_cast<unsigned long>(size);
}

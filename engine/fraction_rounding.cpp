#include "engine/fraction_rounding.h"

#include <algorithm>
#include <cmath>

#include "engine/fraction_texts.h"

namespace {

// Steps per inch of precision 0 (1/2 inch) .. 4 (1/32 inch).
constexpr int StepsPerInch(Choice precision) {
    return 2 << precision;
}

// Where a fraction lands on the ladder of 1/steps inch.
struct LadderStep {
    int thirtySeconds = 0;  // the step as k/32, 0 when it rounds to nothing
    bool carriesInch = false;
};

// Step k covers [(2k-1)/(2D), (2k+1)/(2D)). Scaling by 2D is exact (a power of
// two), so the floor finds the half-step without any rounding error, and a
// fraction on a bound lands in the step above it.
LadderStep FindStep(double fraction, int steps) {
    const double halfSteps = std::floor(fraction * 2 * steps);
    const double step = std::floor((halfSteps + 1) / 2);
    // Written so that NaN, which compares false everywhere, rounds to nothing.
    if (!(step > 0)) {
        return {};
    }
    if (step >= steps) {
        return {0, true};
    }
    return {static_cast<int>(step) * (kThirtySecondsPerInch / steps), false};
}

}  // namespace

RoundedInches RoundToChosenFraction(double InchCount, double InchFraction, Choice precision) {
    const LadderStep step = FindStep(
        InchFraction, StepsPerInch(std::clamp<Choice>(precision, kHalfInch, kThirtySecondInch)));
    return {step.carriesInch ? InchCount + 1 : InchCount, ThirtySecondsText(step.thirtySeconds)};
}

/*
 * Works out a Slope's per cent and its sentence, giving none whenever a step leaves the finite
 * numbers.
 */
#include "tools/shared/slope.h"

#include <cmath>

#include "engine/number_text.h"
#include "engine/wording.h"
#include "language/translation.h"

double PercentOf(const Slope& slope) {
    return slope.rise * 100 / slope.run;
}

std::optional<std::string> SlopeText(const Slope& slope) {
    const double percent = PercentOf(slope);
    // A run of 0 ends here: any rise gives an infinite per cent and no rise gives NaN, so 0 over 0
    // is refused, not called level.
    if (!std::isfinite(percent)) {
        return std::nullopt;
    }
    if (slope.rise == 0) {
        return Fill(Translate("{percent} % (level)"),
                    {{"percent", WithDecimalMark(FixedText(0, 2))}});
    }
    // The run is divided by the rise's size, so a fall also reads 1 in a positive number: a rise
    // of -1 over 50 gives 50.0.
    const double oneIn = slope.run / std::fabs(slope.rise);
    if (!std::isfinite(oneIn)) {
        return std::nullopt;
    }
    // A fall keeps its sign even where its per cent rounds to 0.00.
    return Fill(slope.rise < 0 ? Translate("-{percent} % (1 in {run})")
                               : Translate("{percent} % (1 in {run})"),
                {{"percent", WithDecimalMark(FixedText(std::fabs(percent), 2))},
                 {"run", WithDecimalMark(FixedText(oneIn, 1))}});
}

/*
 * Gives the ratio for a scale choice: a listed scale returns its table ratio and leaves the custom
 * box untouched; otherwise the box's number is clamped and written back.
 */
#include "pages/arithmetic/scale_ratio.h"

#include <algorithm>

#include "engine/number_text.h"
#include "engine/scale_lookup.h"
#include "engine/scale_tables.h"
#include "language/translation.h"

double LookUpRatio(Choice scaleChoice, std::string& customBox) {
    if (const auto listed = LookUpScaleRatio(scaleChoice)) {
        return *listed;
    }
    const double ratio =
        std::clamp(LeadingNumber(customBox), kSmallestCustomRatio, kLargestCustomRatio);
    customBox = WithDecimalMark(NumberText(ratio));
    return ratio;
}

/*
 * Splits one length in inches into imperial and metric counts, then adjusts those counts for
 * output. BreakDownLength fills both splits. RoundToThirtySeconds, CarryWholeUnits and
 * RegroupForOutput each take and return a LengthBreakdown by value, so they chain after it.
 * RegroupForOutput finds its grouping in a table of ladders built from member pointers, so one
 * fold routine serves both systems.
 */
#include "engine/length_breakdown.h"

#include <array>
#include <cmath>

#include "engine/fraction_rounding.h"
#include "engine/number_text.h"
#include "engine/scale_tables.h"
#include "engine/units.h"

namespace {

// Three units from the largest to the smallest, and how many of each fit in
// the one above.
struct UnitLadder {
    // Pointers to members of LengthBreakdown, so Fold reaches the imperial or the metric counts
    // through the same code.
    double LengthBreakdown::*largest;
    double LengthBreakdown::*middle;
    double LengthBreakdown::*smallest;
    double middlePerLargest;
    double smallestPerMiddle;
};

constexpr UnitLadder kImperialLadder{&LengthBreakdown::WholeMiles, &LengthBreakdown::WholeFeet,
                                     &LengthBreakdown::WholeInches, kFeetPerMile, kInchesPerFoot};
constexpr UnitLadder kMetricLadder{
    &LengthBreakdown::WholeMeters, &LengthBreakdown::WholeCentimeters,
    &LengthBreakdown::Millimeters, kCentimetersPerMeter, kMillimetersPerCentimeter};

// An output grouping that folds units: into the middle unit, or all the way
// into the smallest.
struct Regrouping {
    Choice grouping;
    const UnitLadder* ladder;
    bool intoSmallest;
};

// Each grouping appears once here, so a call runs at most one Fold.
constexpr std::array<Regrouping, 4> kRegroupings{{
    {1, &kImperialLadder, false},
    {2, &kImperialLadder, true},
    {4, &kMetricLadder, false},
    {5, &kMetricLadder, true},
}};

void Fold(LengthBreakdown& length, const UnitLadder& ladder, bool intoSmallest) {
    double& largest = length.*ladder.largest;
    double& middle = length.*ladder.middle;
    double& smallest = length.*ladder.smallest;
    if (intoSmallest) {
        // Folding into the smallest unit: 1 mile 2 feet 3 inches becomes 3 + 1*63360 + 2*12 =
        // 63387 inches.
        smallest = smallest + largest * (ladder.middlePerLargest * ladder.smallestPerMiddle) +
                   middle * ladder.smallestPerMiddle;
        middle = 0;
    } else {
        // Folding into the middle unit only: 2 m 5 cm becomes 205 cm, and the smallest unit stays
        // as it was.
        middle = largest * ladder.middlePerLargest + middle;
    }
    largest = 0;
}

}  // namespace

LengthBreakdown BreakDownLength(double TotalInches) {
    LengthBreakdown length;
    length.WholeMiles = std::floor(TotalInches / kInchesPerMile);
    const double mileFraction = TotalInches / kInchesPerMile - length.WholeMiles;
    length.WholeFeet = std::floor(mileFraction * kFeetPerMile);
    const double footFraction = mileFraction * kFeetPerMile - length.WholeFeet;
    length.WholeInches = std::floor(footFraction * kInchesPerFoot);
    length.InchFraction = footFraction * kInchesPerFoot - length.WholeInches;

    length.WholeMeters = std::floor(TotalInches / kInchesPerMeter);
    const double meterFraction = TotalInches / kInchesPerMeter - length.WholeMeters;
    length.WholeCentimeters = std::floor(meterFraction * kCentimetersPerMeter);
    const double centimeterFraction =
        meterFraction * kCentimetersPerMeter - length.WholeCentimeters;
    // Millimetres are rounded, not floored, so 9.6 mm becomes 10 and is left for CarryWholeUnits.
    length.Millimeters = RoundToDecimals(centimeterFraction * kMillimetersPerCentimeter, 0);
    return length;
}

LengthBreakdown RoundToThirtySeconds(LengthBreakdown length) {
    const RoundedInches rounded =
        RoundToChosenFraction(length.WholeInches, length.InchFraction, kThirtySecondInch);
    length.WholeInches = rounded.InchCount;
    length.FractionText = rounded.FractionText;
    // A fraction rounding up from 11 inches reaches 12, which becomes a foot; the feet can then
    // reach a full mile, which is left to CarryWholeUnits.
    if (length.WholeInches == kInchesPerFoot) {
        length.WholeInches = 0;
        length.WholeFeet += 1;
    }
    return length;
}

LengthBreakdown CarryWholeUnits(LengthBreakdown length) {
    // The order matters: a millimetre carry can make 100 centimetres, which the next test then
    // carries into a metre.
    if (length.Millimeters == kMillimetersPerCentimeter) {
        length.Millimeters = 0;
        length.WholeCentimeters += 1;
    }
    if (length.WholeCentimeters == kCentimetersPerMeter) {
        length.WholeCentimeters = 0;
        length.WholeMeters += 1;
    }
    if (length.WholeFeet == kFeetPerMile) {
        length.WholeFeet = 0;
        length.WholeMiles += 1;
    }
    return length;
}

LengthBreakdown RegroupForOutput(LengthBreakdown length, Choice grouping) {
    for (const Regrouping& regrouping : kRegroupings) {
        if (regrouping.grouping == grouping) {
            Fold(length, *regrouping.ladder, regrouping.intoSmallest);
        }
    }
    return length;
}

bool IsImperialGrouping(Choice grouping) {
    // Any grouping below kFirstMetricGrouping counts as imperial, negative ones included.
    return grouping < kFirstMetricGrouping;
}

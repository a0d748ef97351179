#include <array>
#include <cmath>

#include "engine/conversion_state.h"
#include "engine/number_text.h"

namespace {

constexpr double kInchesPerMile = 63360;
constexpr double kFeetPerMile = 5280;
constexpr double kInchesPerFoot = 12;
constexpr double kInchesPerMeter = 39.37008;
constexpr double kCentimetersPerMeter = 100;
constexpr double kMillimetersPerCentimeter = 10;

// Three units from the largest to the smallest, and how many of each fit in
// the one above.
struct UnitLadder {
    double Globals::*largest;
    double Globals::*middle;
    double Globals::*smallest;
    double middlePerLargest;
    double smallestPerMiddle;
};

constexpr UnitLadder kImperialLadder{&Globals::WholeMiles, &Globals::WholeFeet,
                                     &Globals::WholeInches, kFeetPerMile, kInchesPerFoot};
constexpr UnitLadder kMetricLadder{&Globals::WholeMeters, &Globals::WholeCentimeters,
                                   &Globals::Millimeters, kCentimetersPerMeter,
                                   kMillimetersPerCentimeter};

// An output grouping that folds units: into the middle unit, or all the way
// into the smallest.
struct Regrouping {
    Globals::Choice grouping;
    const UnitLadder* ladder;
    bool intoSmallest;
};

constexpr std::array<Regrouping, 4> kRegroupings{{
    {1, &kImperialLadder, false},
    {2, &kImperialLadder, true},
    {4, &kMetricLadder, false},
    {5, &kMetricLadder, true},
}};

void Fold(Globals& state, const UnitLadder& ladder, bool intoSmallest) {
    double& largest = state.*ladder.largest;
    double& middle = state.*ladder.middle;
    double& smallest = state.*ladder.smallest;
    if (intoSmallest) {
        smallest = smallest + largest * (ladder.middlePerLargest * ladder.smallestPerMiddle) +
                   middle * ladder.smallestPerMiddle;
        middle = 0;
    } else {
        middle = largest * ladder.middlePerLargest + middle;
    }
    largest = 0;
}

}  // namespace

void Globals::BreakDownLength() {
    // The imperial split goes through the mile fraction, so many whole-inch
    // lengths land just below the next inch; the 1/32-inch rounding that
    // follows carries them up again.
    MileFraction = TotalInches / kInchesPerMile - WholeMiles;
    WholeFeet = std::floor(MileFraction * kFeetPerMile);
    FootFraction = MileFraction * kFeetPerMile - WholeFeet;
    WholeInches = std::floor(FootFraction * kInchesPerFoot);
    InchFraction = FootFraction * kInchesPerFoot - WholeInches;

    WholeMeters = std::floor(TotalInches / kInchesPerMeter);
    MeterFraction = TotalInches / kInchesPerMeter - WholeMeters;
    WholeCentimeters = std::floor(MeterFraction * kCentimetersPerMeter);
    CentimeterFraction = MeterFraction * kCentimetersPerMeter - WholeCentimeters;
    // 10 millimetres is possible and is not carried into the centimetres.
    Millimeters = RoundToDecimals(CentimeterFraction * kMillimetersPerCentimeter, 0);

    InchCount = WholeInches;
}

void Globals::RegroupForOutput() {
    for (const Regrouping& regrouping : kRegroupings) {
        if (regrouping.grouping == OutUnitsChoice) {
            Fold(*this, *regrouping.ladder, regrouping.intoSmallest);
        }
    }
}

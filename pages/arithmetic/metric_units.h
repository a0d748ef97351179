#pragma once

#include <string_view>

#include "engine/conversion_state.h"

inline constexpr double kInchesPerFoot = 12;

// The metric units of the first two pages, by the Index of their unit options
// (0 meters, 1 cm, 2 mm); any other Index means millimeters.
struct MetricUnit {
    double unitsPerInch;    // the Factor of the page
    std::string_view word;  // singular word with its leading space, " meter"
};

MetricUnit MetricUnitFor(Globals::Choice unitChoice);

#pragma once

#include "engine/conversion_state.h"
#include "engine/counts.h"
#include "engine/unit_words.h"

// The metric units of the first two pages, by the Index of their unit options
// (0 meters, 1 cm, 2 mm); any other Index means millimeters.
struct MetricUnit {
    double unitsPerInch;  // metric units in one inch
    UnitWord word;        // " meter" or " meters", with its leading space
    CountPattern count;   // the catalogue's "{count} meter"
};

MetricUnit MetricUnitFor(Choice unitChoice);

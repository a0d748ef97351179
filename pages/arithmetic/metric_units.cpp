/*
 * Holds the three metric units, each with its factor per inch, English singular and plural words
 * and catalogue pattern; MetricUnitFor picks one by option Index.
 */
#include "pages/arithmetic/metric_units.h"

#include <array>

#include "engine/unit_counts.h"
#include "engine/units.h"

namespace {

constexpr std::array<MetricUnit, 3> kMetricUnits{{
    {kMetersPerInch, {" meter", " meters"}, kMeterCount},
    {kCentimetersPerInch, {" centimeter", " centimeters"}, kCentimeterCount},
    {kMillimetersPerInch, {" millimeter", " millimeters"}, kMillimeterCount},
}};

}  // namespace

MetricUnit MetricUnitFor(Choice unitChoice) {
    // An Index such as -1 or 3 falls back to millimetres, the last entry.
    if (unitChoice < 0 || unitChoice >= static_cast<int>(kMetricUnits.size())) {
        return kMetricUnits.back();
    }
    return kMetricUnits[unitChoice];
}

#include "pages/arithmetic/metric_units.h"

#include <array>

#include "engine/units.h"

namespace {

constexpr std::array<MetricUnit, 3> kMetricUnits{{
    {kMetersPerInch, {" meter", " meters"}},
    {kCentimetersPerInch, {" centimeter", " centimeters"}},
    {kMillimetersPerInch, {" millimeter", " millimeters"}},
}};

}  // namespace

MetricUnit MetricUnitFor(Choice unitChoice) {
    if (unitChoice < 0 || unitChoice >= static_cast<int>(kMetricUnits.size())) {
        return kMetricUnits.back();
    }
    return kMetricUnits[unitChoice];
}

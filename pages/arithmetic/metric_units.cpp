#include "pages/arithmetic/metric_units.h"

#include <array>

namespace {

constexpr std::array<MetricUnit, 3> kMetricUnits{{
    {0.0254, " meter"},
    {2.54, " centimeter"},
    {25.4, " millimeter"},
}};

}  // namespace

MetricUnit MetricUnitFor(Globals::Choice unitChoice) {
    if (unitChoice < 0 || unitChoice >= static_cast<int>(kMetricUnits.size())) {
        return kMetricUnits.back();
    }
    return kMetricUnits[unitChoice];
}

#pragma once

#include <string>

#include "engine/conversion_state.h"

// Page "Metric to Feet and Inches": a metric length to inches, or to feet and
// inches, read off a ruler of the chosen precision.
struct MetricToFeetInchesBoxes {
    std::string InputValue, OutputValue;
};

// The Convert action: reads the unit (ConvertFromChoice), the precision
// (ConvertToChoice) and the form (FeetInchesChoice); rewrites InputValue to the
// number used and writes the result into OutputValue, for example
// "3 feet 3 and 3/8 inches".
void ConvertMetricToFeetInches(Globals& state, MetricToFeetInchesBoxes& boxes);

#pragma once

#include <string>

#include "engine/conversion_state.h"

// Page "Metric to Feet and Inches": a metric length to inches, or to feet and
// inches, read off a ruler of the chosen precision.
struct MetricToFeetInchesTexts {
    std::string InputValue, OutputValue;
};

// The Convert action: reads the unit (ConvertFromChoice), the precision
// (ConvertToChoice) and the form (FeetInchesChoice); gives InputValue
// rewritten to the number used and the result in OutputValue, for example
// "3 feet 3 and 3/8 inches".
MetricToFeetInchesTexts ConvertMetricToFeetInches(const Globals& choices,
                                                  MetricToFeetInchesTexts texts);

#pragma once

#include <string>

#include "engine/conversion_state.h"

// Page "Feet and Inches to Metric": feet, inches and a listed fraction of an
// inch to meters, centimeters or millimeters.
struct FeetInchesToMetricTexts {
    std::string InputFeet, InputInches;
    std::string InputFraction;  // text of the selected list entry, "" when none
    std::string OutputValue2;
};

// The Convert action: reads the unit (ConvertTo2Choice) and the decimals
// (RoundSelectChoice); the feet and inches boxes count as mixed numbers
// ("5 1/2" is 5.5) and keep their text; gives the result in OutputValue2,
// for example "167.64 centimeters".
FeetInchesToMetricTexts ConvertFeetInchesToMetric(const Globals& choices,
                                                  FeetInchesToMetricTexts texts);

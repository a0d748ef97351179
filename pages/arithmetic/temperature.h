#pragma once

#include <string>

#include "engine/conversion_state.h"

// Page "Temperature": Celsius to Fahrenheit and back, to 0.1 degree.
struct TemperatureTexts {
    std::string InputTemp, OutputValue4;
};

// The Convert action: reads the direction (FromCorFChoice: 0 Celsius to
// Fahrenheit, any other the reverse); gives InputTemp rewritten to the number
// used and the result in OutputValue4, for example "98.6 degrees F".
TemperatureTexts ConvertTemperature(const Globals& choices, TemperatureTexts texts);

#pragma once

#include <string>

#include "engine/conversion_state.h"

// Page "Temperature": Celsius to Fahrenheit and back, to 0.1 degree.
struct TemperatureBoxes {
    std::string InputTemp, OutputValue4;
};

// The Convert action: reads the direction (FromCorFChoice: 0 Celsius to
// Fahrenheit, any other the reverse); rewrites InputTemp to the number used
// and writes the result into OutputValue4, for example "98.6 degrees F".
void ConvertTemperature(Globals& state, TemperatureBoxes& boxes);

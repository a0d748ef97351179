#pragma once

#include "engine/conversion_state.h"
#include "platform/window.h"

// Page "Metric to Feet and Inches" on Form1: its three option arrays record
// their choice, and BtnConvert converts InputValue into OutputValue.
void ConnectMetricToFeetInchesPage(platform::Window& form1, Globals& state);

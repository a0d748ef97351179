#pragma once

#include "engine/conversion_state.h"
#include "platform/window.h"

// Page "Feet and Inches to Metric" on Form1: its unit and decimals options
// record their choice, and BtnConvert2 converts InputFeet, InputInches and
// the InputFraction entry into OutputValue2.
void ConnectFeetInchesToMetricPage(platform::Window& form1, Globals& state);

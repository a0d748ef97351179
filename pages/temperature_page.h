#pragma once

#include "engine/conversion_state.h"
#include "platform/window.h"

// Page "Temperature" on Form1: the direction options, and BtnConvert4, which
// converts InputTemp into OutputValue4.
void ConnectTemperaturePage(platform::Window& form1, Globals& state);

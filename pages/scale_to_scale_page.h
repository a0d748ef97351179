#pragma once

#include "engine/conversion_state.h"
#include "platform/window.h"

// Page "Scale to Another Scale" on Form1: the two scale arrays and the unit
// options, and BtnConvert7, which converts Input6 from one scale to the
// other into OutputValue7.
void ConnectScaleToScalePage(platform::Window& form1, Globals& state);

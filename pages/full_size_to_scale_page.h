#pragma once

#include "engine/conversion_state.h"
#include "platform/window.h"

// Page "1:1 to Model RR Scale" on Form1: the scale, unit and grouping options,
// and BtnConvert3, which converts Input3 at the chosen scale into OutputValue3.
void ConnectFullSizeToScalePage(platform::Window& form1, Globals& state);

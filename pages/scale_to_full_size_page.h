#pragma once

#include "engine/conversion_state.h"
#include "platform/window.h"

// Page "Model RR Scale to 1:1" on Form1: the scale, unit and grouping options,
// and BtnConvert5, which converts Input5 from the chosen scale into
// OutputValue5 and leaves the focus where it was.
void ConnectScaleToFullSizePage(platform::Window& form1, Globals& state);

#pragma once

#include "forms/window_layout.h"

namespace tool_windows {

// frmScaleSpeed: what to find, the distance with its unit, the scale, the
// seconds or the speed, and the result.
const forms::WindowSpec& SpeedLayout();

}  // namespace tool_windows

#pragma once

#include "platform/window_layout.h"

// Form1, the main window: its seven converter pages under the tab control
// vsIndexTab1, every control as one row of a table that the platform builds.
const platform::WindowSpec& Form1Layout();

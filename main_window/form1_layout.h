#pragma once

#include "forms/window_layout.h"

// Form1, the main window: its seven converter pages under the tab control
// vsIndexTab1, every control as one row of a table that the platform builds.
const forms::WindowSpec& Form1Layout();

#pragma once

#include "engine/conversion_state.h"
#include "platform/window.h"

// Form1's load handler: the window sizes, the start values of the option
// choices and the entries of the fraction list, which then shows no entry.
// `splash` is the splash window while it is loaded, else null.
void LoadForm1(platform::Window& form1, platform::Window* splash, Globals& state);

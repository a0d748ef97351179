#pragma once

#include "engine/conversion_state.h"
#include "platform/window.h"

// Page entry: puts the page in front back to its start state, its options and
// the shared choice fields in agreement. Selections go through the option
// arrays, so the page's own click handlers run nested where an option was not
// selected before. Any page outside 0 .. 6 is left alone.
void EnterPage(platform::Window& form1, Globals& state, int page);

// Clear (BtnClear, Index = page): empties the page's input controls and keeps
// its options and its result. Any Index outside 0 .. 6 does nothing.
void ClearPage(platform::Window& form1, int page);

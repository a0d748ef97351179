#pragma once

#include "engine/conversion_state.h"
#include "platform/window.h"

// Page entry: puts the page with this tab number back to its start state, its
// options and the shared choice fields in agreement, by running the page's
// entry steps. Selections go through the option arrays, so the page's own
// click handlers run nested where an option was not selected before. Any
// number outside the pages is left alone.
void EnterPage(platform::Window& form1, Globals& state, int page);

// Clear (BtnClear, Index = page): runs the page's Clear steps, which empty its
// input controls and keep its options and its result. Any Index outside the
// pages does nothing.
void ClearPage(platform::Window& form1, Globals& state, int page);

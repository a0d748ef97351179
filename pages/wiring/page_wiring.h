#pragma once

#include "engine/conversion_state.h"
#include "forms/page_descriptor.h"
#include "platform/window.h"

// Connects a page's controls on Form1 as its descriptor says: each option
// array's click handler, the Convert button, and Enter in the boxes that
// convert.
void ConnectPage(platform::Window& form1, Globals& state, const PageDescriptor& page);

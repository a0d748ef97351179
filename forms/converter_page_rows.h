#pragma once

#include <vector>

#include "forms/page_descriptor.h"
#include "forms/window_layout.h"

// The rows of one converter page, in the order they are made (and visited by
// Tab): its holder frame where it has one, the icon, the page's own rows, the
// option blocks generated from the engine's tables, then Convert, the result,
// Clear and Exit. `tab` is the page's tab number, the Index of its Clear and
// Exit buttons.
void AppendPageRows(std::vector<forms::ControlSpec>& rows, const PageDescriptor& page, int tab);

// The same rows on their own.
std::vector<forms::ControlSpec> PageRows(const PageDescriptor& page, int tab);

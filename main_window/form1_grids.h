#pragma once

#include <string_view>
#include <vector>

#include "platform/window_layout.h"

// Appends the option blocks of one page of Form1, generated from the engine's
// scale and unit tables: the input-unit column, the scale grids with their
// family frames and custom boxes, and the output-grouping column, each with
// its etched separator. `holder` is the container of the page's controls;
// pages without such blocks append nothing.
void AppendOptionBlocks(std::vector<platform::ControlSpec>& rows, std::string_view holder);

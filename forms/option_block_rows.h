#pragma once

#include <string_view>
#include <vector>

#include "forms/option_blocks.h"
#include "forms/window_layout.h"

// Appends the rows of a page's option blocks, generated from the engine's
// scale and unit tables: the input-unit column, the scale grids with their
// family frames and custom boxes, and the output-grouping column, each with
// its etched separator, all inside `holder`.
void AppendOptionBlocks(std::vector<forms::ControlSpec>& rows, std::string_view holder,
                        const OptionBlocks& blocks);

#pragma once

#include "forms/window_layout.h"

namespace tool_windows {

// frmScaleRule: the scale, the rule's units, the paper and its orientation
// on the left, the sheet as it will print on the right.
const forms::WindowSpec& RuleLayout();

// The borderless frame the sheet is shown in.
inline constexpr std::string_view kSheetArea = "SheetArea";

}  // namespace tool_windows

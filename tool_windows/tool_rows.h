#pragma once

#include "forms/layout_rows.h"

namespace tool_windows {

// The button that closes a tool window; Esc clicks it too.
constexpr forms::ControlSpec CloseButton(forms::Rect rect) {
    forms::ControlSpec row =
        forms::rows::Button("cmdClose", -1, {}, "Close", rect, "Closes this window");
    row.cancelButton = true;
    return row;
}

}  // namespace tool_windows

#pragma once

#include "platform/layout_rows.h"

namespace tool_windows {

// The button that closes a tool window; Esc clicks it too.
constexpr platform::ControlSpec CloseButton(platform::Rect rect) {
    platform::ControlSpec row =
        platform::rows::Button("cmdClose", -1, {}, "Close", rect, "Closes this window");
    row.cancelButton = true;
    return row;
}

}  // namespace tool_windows

/*
 * Keeps one ToolWindow per tool name, made on its first show and reused afterwards, so a closed
 * window returns as it was left.
 */
#include "tool_windows/tool_windows.h"

#include "tool_windows/tool_window.h"

namespace tool_windows {

ToolWindows::ToolWindows() = default;
ToolWindows::~ToolWindows() = default;

ToolWindow& ToolWindows::show(const ToolDescription& tool) {
    std::unique_ptr<ToolWindow>& window = windows_[tool.name];
    if (!window) {
        window = std::make_unique<ToolWindow>(tool);
    }
    window->show();
    return *window;
}

}  // namespace tool_windows

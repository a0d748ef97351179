#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "forms/tool_description.h"

namespace tool_windows {

class ToolWindow;

// The tool windows of the main window's Tools menu. Each is made when it is
// first asked for, so that they cost nothing at start, and kept, values and
// choices and all, when it is closed.
class ToolWindows {
  public:
    ToolWindows();
    ~ToolWindows();
    ToolWindows(const ToolWindows&) = delete;
    ToolWindows& operator=(const ToolWindows&) = delete;

    // Shows the tool's window, made now if needed, and brings it to the front.
    ToolWindow& show(const ToolDescription& tool);

  private:
    std::map<std::string_view, std::unique_ptr<ToolWindow>> windows_;  // by the tools' names
};

}  // namespace tool_windows

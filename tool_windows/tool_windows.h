#pragma once

#include <memory>

namespace tool_windows {

class RuleWindow;
class SpeedWindow;

// The tool windows of the main window's Tools menu. Each is made when it is
// first asked for, so that they cost nothing at start, and kept, choices and
// all, when it is closed.
class ToolWindows {
  public:
    ToolWindows();
    ~ToolWindows();
    ToolWindows(const ToolWindows&) = delete;
    ToolWindows& operator=(const ToolWindows&) = delete;

    // Shows the window, made now if needed, and brings it to the front.
    RuleWindow& showRule();
    SpeedWindow& showSpeed();

  private:
    std::unique_ptr<RuleWindow> rule_;
    std::unique_ptr<SpeedWindow> speed_;
};

}  // namespace tool_windows

#include "tool_windows/tool_windows.h"

#include "tool_windows/rule_window.h"
#include "tool_windows/speed_window.h"

namespace tool_windows {

ToolWindows::ToolWindows() = default;
ToolWindows::~ToolWindows() = default;

RuleWindow& ToolWindows::showRule() {
    if (!rule_) {
        rule_ = std::make_unique<RuleWindow>();
    }
    rule_->show();
    return *rule_;
}

SpeedWindow& ToolWindows::showSpeed() {
    if (!speed_) {
        speed_ = std::make_unique<SpeedWindow>();
    }
    speed_->show();
    return *speed_;
}

}  // namespace tool_windows

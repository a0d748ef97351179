#include "tool_windows/tool_windows.h"

#include "tool_windows/rule_window.h"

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

}  // namespace tool_windows

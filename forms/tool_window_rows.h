#pragma once

#include <deque>
#include <string>
#include <vector>

#include "forms/tool_description.h"
#include "forms/window_layout.h"
#include "language/translation.h"

// A tool's window as rows, arranged by Qt's layouts: the questions to pick
// from, each field with its label and the units beside it (a scale field with
// the line that says what the scale is), the groups of options, the buttons,
// the result, and the figure on the right. Made once; the rows point into it,
// so it stays where it is made.
class ToolWindowRows {
  public:
    explicit ToolWindowRows(const ToolDescription& tool);
    ToolWindowRows(const ToolWindowRows&) = delete;
    ToolWindowRows& operator=(const ToolWindowRows&) = delete;

    const forms::WindowSpec& spec() const { return spec_; }

  private:
    std::deque<std::string> names_;  // made from the description's names; they stay put
    std::vector<forms::ControlSpec> rows_;
    forms::WindowSpec spec_;
};

// The generic texts of every tool window, the catalogue's texts.
inline constexpr std::string_view kQuestionLegend = N_("Find");
inline constexpr std::string_view kResultLabel = N_("Result:");

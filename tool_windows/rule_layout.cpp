/*
 * Lays out frmScaleRule as one constant table of control specs, each placed by left, top, width
 * and height within the 13200 by 9000 client area, with each option placed within the frame it
 * names. RuleWindow finds the controls by the names given here.
 */
#include "tool_windows/rule_layout.h"

#include <array>

#include "forms/layout_rows.h"
#include "tool_windows/tool_rows.h"

namespace tool_windows {
namespace {

using namespace forms::rows;
using forms::ControlSpec;

// Each pair of options sharing a name is one group, indexed 0 and 1, and the true marks the option
// chosen at start. RuleWindow reads every group as index 1 when that option is selected and index
// 0 otherwise, so each group's order matters: metres, Letter and Landscape must stay at index 1.
constexpr std::array kControls{
    Label("lblScale", {}, "Scale, by name or as 1:R:", {120, 120, 3600, 240}),
    ComboBox("cboScale", {}, {120, 390, 2400, 345}, "Scale"),
    Label("lblScaleMeaning", {}, {}, {120, 810, 3600, 900}),
    Frame("fraUnits", {}, "Rule in", {120, 1800, 3600, 960}),
    Option("optUnits", 0, "fraUnits", "Scale &feet", {240, 300, 3240, 285}, true),
    Option("optUnits", 1, "fraUnits", "Scale &metres", {240, 600, 3240, 285}),
    Frame("fraPaper", {}, "Paper", {120, 2880, 3600, 960}),
    Option("optPaper", 0, "fraPaper", "&A4 (210 x 297 mm)", {240, 300, 3240, 285}, true),
    Option("optPaper", 1, "fraPaper", "Le&tter (8.5 x 11 in)", {240, 600, 3240, 285}),
    Frame("fraOrientation", {}, "Orientation", {120, 3960, 3600, 960}),
    Option("optOrientation", 0, "fraOrientation", "&Portrait", {240, 300, 3240, 285}, true),
    Option("optOrientation", 1, "fraOrientation", "&Landscape", {240, 600, 3240, 285}),
    Button("cmdSave", -1, {}, "&Save As...", {120, 5160, 1725, 375},
           "Saves the sheet as a PDF or SVG file"),
    Button("cmdPrint", -1, {}, "P&rint...", {1995, 5160, 1725, 375},
           "Prints the sheet at its true size"),
    CloseButton({1995, 8505, 1725, 375}),
    PlainFrame(kSheetArea, {}, {3900, 120, 9180, 8760}),
};

// The sheet area reaches 3900 + 9180 = 13080 across and 120 + 8760 = 8880 down, inside the client
// area.
constexpr forms::WindowSpec kRuleWindow{.name = "frmScaleRule",
                                        .caption = "Scale Rule",
                                        .clientWidth = 13200,
                                        .clientHeight = 9000,
                                        .controls = kControls};

}  // namespace

const forms::WindowSpec& RuleLayout() {
    return kRuleWindow;
}

}  // namespace tool_windows

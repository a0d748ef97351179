/*
 * Lays out frmScaleSpeed as one constant table of control specs, in tab order. The labelled rows
 * share a label column and a box column through small helpers, and units and scale meanings sit in
 * a column beside the boxes. The option indexes carry meaning to SpeedWindow: optQuestion's
 * indexes are taken as SpeedQuestion values, optUnit's as positions in kDistanceUnits, and
 * optSpeedUnit's index 1 as km/h.
 */
#include "tool_windows/speed_layout.h"

#include <array>

#include "forms/layout_rows.h"
#include "tool_windows/tool_rows.h"

namespace tool_windows {
namespace {

using namespace forms::rows;
using forms::ControlSpec;

// The label column runs from 120 to 1620, and the box column starts 60 past it.
constexpr int kLabelLeft = 120;
constexpr int kLabelWidth = 1500;
constexpr int kBoxLeft = 1680;
constexpr int kBoxWidth = 1500;
constexpr int kBoxHeight = 330;
// The beside column starts 120 past the box column's right edge at 3180.
constexpr int kBesideLeft = 3300;
constexpr int kUnitWidth = 840;

// The label sits 60 below its row's top, so its text lines up with the box beside it.
constexpr ControlSpec RowLabel(std::string_view name, std::string_view caption, int top) {
    return Label(name, {}, caption, {kLabelLeft, top + 60, kLabelWidth, 255});
}

constexpr ControlSpec RowBox(std::string_view name, int top, std::string_view spoken) {
    return InputBox(name, {}, {kBoxLeft, top, kBoxWidth, kBoxHeight}, spoken);
}

// Unit options sit side by side within their plain frame: index 2 starts at 1680 and is 780 wide,
// leaving 60 between units, and five units need the frame's 5 * 840 = 4200.
constexpr ControlSpec Unit(std::string_view array, int index, std::string_view container,
                           std::string_view caption, bool selected = false) {
    return Option(array, index, container, caption, {index * kUnitWidth, 30, kUnitWidth - 60, 285},
                  selected);
}

constexpr ControlSpec ComputeButton() {
    ControlSpec row = Button("cmdCompute", -1, {}, "&Compute", {kLabelLeft, 3720, 1500, 375},
                             "Works out the answer");
    // As the default button, Compute is pressed by the Enter key.
    row.defaultButton = true;
    return row;
}

// In tab order: what to find, then the values in the order they are read.
constexpr std::array kControls{
    Frame("fraQuestion", {}, "Find", {120, 120, 7560, 1215}),
    Option("optQuestion", 0, "fraQuestion", "The scale &speed of a timed run",
           {240, 300, 7200, 285}, true),
    Option("optQuestion", 1, "fraQuestion", "The seconds a run takes &at a scale speed",
           {240, 585, 7200, 285}),
    Option("optQuestion", 2, "fraQuestion", "A &timing table for 10 to 100 scale mph or km/h",
           {240, 870, 7200, 285}),
    RowLabel("lblDistance", "Distance:", 1440),
    RowBox("txtDistance", 1440, "Distance"),
    PlainFrame("fraUnit", {}, {kBesideLeft, 1440, 5 * kUnitWidth, kBoxHeight}),
    Unit("optUnit", 0, "fraUnit", "in"),
    Unit("optUnit", 1, "fraUnit", "ft", true),
    Unit("optUnit", 2, "fraUnit", "mm"),
    Unit("optUnit", 3, "fraUnit", "cm"),
    Unit("optUnit", 4, "fraUnit", "m"),
    RowLabel("lblScale", "Scale:", 1920),
    ComboBox("cboScale", {}, {kBoxLeft, 1920, kBoxWidth, 345}, "Scale"),
    Label("lblScaleMeaning", {}, {}, {kBesideLeft, 1980, 4380, 705}),
    RowLabel("lblSeconds", "Seconds:", 2760),
    RowBox("txtSeconds", 2760, "Seconds"),
    RowLabel("lblSpeed", "Scale speed:", 3240),
    RowBox("txtSpeed", 3240, "Scale speed"),
    PlainFrame("fraSpeedUnit", {}, {kBesideLeft, 3240, 2 * kUnitWidth, kBoxHeight}),
    Unit("optSpeedUnit", 0, "fraSpeedUnit", "mph", true),
    Unit("optSpeedUnit", 1, "fraSpeedUnit", "km/h"),
    ComputeButton(),
    Label("lblResult", {}, "Result:", {kLabelLeft, 4260, kLabelWidth, 255}),
    TextArea("txtResult", {}, {kLabelLeft, 4530, 7560, 2430}, "Scale speed result"),
    CloseButton({6180, 7080, 1500, 375}),
};

// The Close button ends at 7080 + 375 = 7455, inside the 7575 client height.
constexpr forms::WindowSpec kSpeedWindow{.name = "frmScaleSpeed",
                                         .caption = "Scale Speed",
                                         .clientWidth = 7800,
                                         .clientHeight = 7575,
                                         .controls = kControls};

}  // namespace

const forms::WindowSpec& SpeedLayout() {
    return kSpeedWindow;
}

}  // namespace tool_windows

#pragma once

#include <string>

// The modeller's tools as the browser page shows them, as JSON, taken from
// the tool windows' layouts and the named scales: {"tools": [{"tool",
// "caption", "controls": [...]}]}, each control in the window's tab order one
// of {"kind": "group", "array", "legend", "options": [{"index", "caption",
// "spoken"}], "selected"}, {"kind": "box" | "result", "control", "label",
// "spoken"}, {"kind": "scale", "control", "label", "spoken", "choices",
// "first"}, {"kind": "note", "control", "text"}, {"kind": "button",
// "control", "caption", "tip"} or {"kind": "sheet", "control"}. The speed
// tool adds "questions": {"array", "reads": [[control, ...] per Index]}, the
// controls each question reads.
std::string ToolsJson();

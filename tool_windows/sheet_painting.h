#pragma once

#include "tools/rule/rule_sheet.h"

class QPainter;

namespace tool_windows {

// Draws the sheet's lines, boxes and texts as the core laid them out; the
// painter's coordinates must be millimetres on the sheet.
void PaintSheet(QPainter& painter, const RuleSheet& sheet);

}  // namespace tool_windows

#pragma once

#include "forms/figure.h"

class QPainter;

namespace tool_windows {

// Draws the sheet's lines, boxes and texts as the core laid them out; the
// painter's coordinates must be millimetres on the sheet.
void PaintSheet(QPainter& painter, const Figure& sheet);

}  // namespace tool_windows

#pragma once

#include "forms/figure.h"

class QPrinter;

namespace tool_windows {

// The printer set to the sheet's paper, the whole page usable and nothing
// scaled, so that what the sheet calls a millimetre is one on paper.
void PrepareSheetPrinter(QPrinter& printer, const Figure& sheet);

// Paints the sheet on a prepared printer at its true size; false when the
// printer could not be started.
bool PrintSheet(QPrinter& printer, const Figure& sheet);

}  // namespace tool_windows

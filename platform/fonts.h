#pragma once

#include <QFont>

#include "platform/window_layout.h"

namespace platform {

// Lets the layouts name "MS Sans Serif" and "Arial" on systems that have
// neither: both fall back to metric-compatible free fonts. Safe to call often.
void RegisterFontSubstitutes();

// A window's default font: the layout's, or MS Sans Serif 8.25 pt.
QFont WindowFont(const Font& font);

// A control's font: the window font with the control's own family, size and
// style laid over it. Controls never inherit from their frame, so a plain
// option in a 9.75 pt frame keeps the window's 8.25 pt.
QFont ControlFont(const Font& font, const QFont& windowFont);

}  // namespace platform

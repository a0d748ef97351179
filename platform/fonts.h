#pragma once

#include <QFont>
#include <QString>
#include <string_view>

#include "platform/layout_types.h"

namespace platform {

// The family drawn for a family the layouts name: the family itself where it
// is installed, else the first installed of its stand-ins ("Arial" and
// "MS Sans Serif" have Liberation Sans, then DejaVu Sans). Each family is
// looked up once per run and the fonts are made with the answer, so Qt never
// searches for a family the machine does not have. A family with no stand-in
// installed keeps its name, and Qt falls back as it would.
QString InstalledFamily(std::string_view family);

// A window's default font: the layout's, or MS Sans Serif 8.25 pt.
QFont WindowFont(const Font& font);

// A control's font: the window font with the control's own family, size and
// style laid over it. Controls never inherit from their frame, so a plain
// option in a 9.75 pt frame keeps the window's 8.25 pt.
QFont ControlFont(const Font& font, const QFont& windowFont);

}  // namespace platform

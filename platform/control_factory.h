#pragma once

#include <QFont>
#include <string>

#include "platform/layout_types.h"

class QWidget;

namespace platform {

// "Name" for a single control, "Name(Index)" for a member of a control array.
// A tab page's index is its tab number, not an array Index.
std::string ObjectName(const ControlSpec& spec);

// Creates the widget of one layout row inside `parent` with its name, place,
// font, tooltip and accessible name. Menus and menu items are no widgets and
// are made by the window builder; a tab page is placed by its tab control.
// In an arranged window the widget takes its cell in its parent's grid, and
// its row's rectangle gives only the least size it takes.
QWidget* CreateControl(const ControlSpec& spec, QWidget* parent, const QFont& windowFont,
                       bool arranged);

}  // namespace platform

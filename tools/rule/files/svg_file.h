#pragma once

#include <string>

#include "tools/rule/rule_sheet.h"

// The sheet as an SVG document sized in millimetres, so that a viewer or a
// rasterizer that honours units prints it at its true size.
std::string SheetSvg(const RuleSheet& sheet);

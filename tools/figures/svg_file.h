#pragma once

#include <string>

#include "forms/figure.h"

// A figure as an SVG document sized in millimetres, so that a viewer or a
// rasterizer that honours units prints it at its true size.
std::string SheetSvg(const Figure& sheet);

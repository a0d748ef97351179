#pragma once

#include <string>
#include <string_view>
#include <vector>

// What a tool draws: lines, filled boxes and texts on a sheet, in millimetres
// from its top left corner (x to the right, y down). The tool lays it out
// once; each front end only draws what it holds, in any order: the window on
// screen and on its printer, the writers as SVG and PDF.

struct SheetLine {
    double x1, y1, x2, y2;
    double width;  // of the stroke, with butt ends
};

struct SheetBox {  // filled
    double x, y, width, height;
};

enum class TextAnchor { Start, Middle, End };

struct SheetText {
    double x, y;  // the anchor point on the baseline
    double size;  // the font size (em), in mm
    TextAnchor anchor;
    bool upward;  // turned a quarter left, reading from the bottom up
    std::string text;
};

struct Figure {
    double width, height;  // of the sheet
    std::string title;     // what the figure shows, in a few words
    std::vector<SheetLine> lines;
    std::vector<SheetBox> boxes;
    std::vector<SheetText> texts;
};

// The one font of every figure.
inline constexpr std::string_view kFontFamily = "DejaVu Sans";

// The width in mm of a text set in kFontFamily at `size`, a little generous:
// a layout keeps texts apart by it.
double TextWidth(std::string_view text, double size);

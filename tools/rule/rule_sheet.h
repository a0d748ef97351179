#pragma once

#include <string>
#include <string_view>
#include <vector>

// The printable scale rule: a sheet of rules for one scale with calibration
// bars, laid out once here in millimetres on the sheet (x to the right, y
// down from the sheet's top left corner). A writer only draws what the sheet
// holds: its lines, boxes and texts, in any order.

enum class RuleUnits { Feet, Metres };
enum class Paper { A4, Letter };

struct RuleOptions {
    double ratio = 0;            // R of the scale 1:R, 1 to 1000
    std::string_view scaleName;  // "HO"; empty for a scale given by its ratio
    RuleUnits units = RuleUnits::Feet;
    Paper paper = Paper::A4;
    bool landscape = false;
};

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

// A calibration bar: a box whose long side measures `length` mm.
struct CalibrationBar {
    SheetBox box;
    double length;
    bool vertical;
};

// One rule: its measuring edge runs from (left, top) to the right, its ticks
// hang down from it.
struct RuleBand {
    double left, top, right;
    double unitsPerMajor;    // scale feet (or metres) from one numbered tick to the next
    double majorTickLength;  // the shortest numbered tick
};

struct RuleSheet {
    double width, height;  // of the paper
    std::string title;
    std::vector<SheetLine> lines;
    std::vector<SheetBox> boxes;
    std::vector<SheetText> texts;
    std::vector<CalibrationBar> bars;  // also among the boxes
    std::vector<RuleBand> rules;       // their ticks are among the lines
};

inline constexpr std::string_view kFontFamily = "DejaVu Sans";
inline constexpr std::string_view kPrintAdvice =
    "Print at 100 % (no scaling, no fit to page); measure the bars";

RuleSheet LayOutRuleSheet(const RuleOptions& options);

// The width in mm of a text set in kFontFamily at `size`, a little generous:
// the layout keeps texts apart by it.
double TextWidth(std::string_view text, double size);

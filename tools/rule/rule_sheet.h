#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "forms/figure.h"
#include "language/translation.h"

// The printable scale rule: a sheet of rules for one scale with calibration
// bars, a figure of the paper's size, its words in the current language.

enum class RuleUnits { Feet, Metres };
enum class Paper { A4, Letter };

struct RuleOptions {
    double ratio = 0;            // R of the scale 1:R, 1 to 1000
    std::string_view scaleName;  // "HO"; empty for a scale given by its ratio
    RuleUnits units = RuleUnits::Feet;
    Paper paper = Paper::A4;
    bool landscape = false;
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

// The sheet is a figure the size of the paper; what it measures is kept
// beside, for checking the printed sheet.
struct RuleSheet : Figure {
    std::vector<CalibrationBar> bars;  // also among the boxes
    std::vector<RuleBand> rules;       // their ticks are among the lines
};

inline constexpr std::string_view kPrintAdvice =
    N_("Print at 100 % (no scaling, no fit to page); measure the bars");

RuleSheet LayOutRuleSheet(const RuleOptions& options);

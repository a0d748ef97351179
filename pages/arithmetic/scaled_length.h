#pragma once

#include <string>
#include <string_view>

#include "engine/conversion_state.h"
#include "engine/counts.h"
#include "engine/length_breakdown.h"
#include "engine/unit_counts.h"

// The catalogue's patterns of a scale page's units, for a translated language.
struct LengthPatterns {
    CountPattern mile, foot, inch, meter, centimeter, millimeter;
};

// The words a scale page writes the counts of a length in. The English ones:
// the imperial ones for an imperial grouping, else the metric ones; the inch
// word ends the imperial text, every other word carries its own spaces. A
// translated language names every count by its pattern.
struct LengthWords {
    std::string_view mile{}, foot{}, inch{}, joiner{};
    std::string_view meter{}, centimeter{}, millimeter{};
    LengthPatterns counted{};
};

// Chooses the words for the counts of a rounded and regrouped length.
using WordChooser = LengthWords (*)(const LengthBreakdown& length, bool imperial);

// The result text of a scale page for a length in inches: broken down,
// rounded to 1/32 inch and regrouped by `grouping` (an output grouping
// 0 .. 5), then written with the words of chooseWords, for example
// "3 feet 9 inches" or "5 cm 4 mm ", or "3 Fuß 9 Zoll" in German, whose
// results also carry ten millimetres into a centimetre and the like
// (CarryWholeUnits). A negative length shows its magnitude with "-" in front;
// a length too small to show, or one beyond the double range, gives an empty
// text.
std::string DescribeScaledLength(double inches, Choice grouping, WordChooser chooseWords);

// The words of "1:1 to Model RR Scale" and "Model RR Scale to 1:1": singular or
// plural as the engine chooses them, " and " before an inch fraction; the
// units' full names in a translated language.
LengthWords ChooseFullLengthWords(const LengthBreakdown& length, bool imperial);

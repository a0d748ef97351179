#pragma once

#include <string>
#include <string_view>

#include "engine/conversion_state.h"
#include "engine/length_breakdown.h"

// The words a scale page joins to the counts of a length: the imperial ones
// for an imperial grouping, else the metric ones. The inch word ends the
// imperial text; every other word carries its own spaces.
struct LengthWords {
    std::string_view mile{}, foot{}, inch{}, joiner{};
    std::string_view meter{}, centimeter{}, millimeter{};
};

// Chooses the words for the counts of a rounded and regrouped length.
using WordChooser = LengthWords (*)(const LengthBreakdown& length, bool imperial);

// The result text of a scale page for a length in inches: broken down,
// rounded to 1/32 inch and regrouped by `grouping` (an output grouping
// 0 .. 5), then written with the words of chooseWords, for example
// "3 feet 9 inches" or "5 cm 4 mm ". A negative length shows its magnitude
// with "-" in front; a length too small to show, or one beyond the double
// range, gives an empty text.
std::string DescribeScaledLength(double inches, Choice grouping, WordChooser chooseWords);

// The words of "1:1 to Model RR Scale" and "Model RR Scale to 1:1": singular or
// plural as the engine chooses them, " and " before an inch fraction.
LengthWords ChooseFullLengthWords(const LengthBreakdown& length, bool imperial);

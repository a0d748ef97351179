#pragma once

#include <string>
#include <string_view>

#include "engine/conversion_state.h"

// The words a scale page joins to the counts of a length. The inch word ends
// the imperial text; every other word carries its own spaces.
struct LengthWords {
    std::string_view mile, foot, inch, joiner;
    std::string_view meter, centimeter, millimeter;
};

// Whether a grouping (OutUnitsChoice) gives miles, feet and inches rather
// than metric units.
bool IsImperialGrouping(Globals::Choice grouping);

// Chooses the words for the counts the breakdown left in the state (it may
// store them there) and hands them back.
using WordChooser = LengthWords (*)(Globals& state);

// The result text of a scale page for a length in inches: broken down into
// the grouping of OutUnitsChoice, rounded to 1/32 inch, then written with the
// words of chooseWords, for example "3 feet 9 inches" or "5 cm 4 mm ".
// A negative length shows its magnitude with "-" in front; a length too small
// to show, or one beyond the double range, gives an empty text.
std::string DescribeScaledLength(Globals& state, double inches, WordChooser chooseWords);

// The words of "1:1 to Model RR Scale" and "Model RR Scale to 1:1": singular or
// plural as the engine chooses them, " and " before an inch fraction.
LengthWords ChooseFullLengthWords(Globals& state);

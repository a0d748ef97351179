#pragma once

#include <string>

#include "engine/conversion_state.h"
#include "tests/conversions/row_name.h"

// Option Indexes of the scale pages, named so that a table row reads like the page.
enum ScaleChoice : Globals::Choice {
    kZ = 0,
    kN = 1,
    kHO = 2,
    kOO = 3,
    kS = 4,
    kO = 5,
    k20_3 = 6,
    k22_5 = 7,
    k24 = 8,
    k29 = 9,
    k32 = 10,
    kCustom = 11,
};

enum InputUnit : Globals::Choice { kMiles, kFeet, kInches, kMeters, kCm, kMm };

enum Grouping : Globals::Choice {
    kMilesFeetInches,
    kFeetInchesOut,
    kInchesOut,
    kMetersCmMm,
    kCmMm,
    kMmOut,
};

// One reading of a page with one scale ("1:1 to Model RR Scale", "Model RR Scale
// to 1:1"): what is typed and chosen, and what the boxes show afterwards.
struct SingleScaleReading : NamedRow {
    std::string typed;
    Globals::Choice unit, scale, grouping;
    std::string customBox;
    std::string result;
    std::string inputAfter;
    std::string customBoxAfter;
};

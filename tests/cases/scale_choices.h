#pragma once

// Option Indexes of the scale pages, named so that a table row reads like the page.
enum ScaleChoice : int {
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

enum InputUnit : int { kMiles, kFeet, kInches, kMeters, kCm, kMm };

enum Grouping : int {
    kMilesFeetInches,
    kFeetInchesOut,
    kInchesOut,
    kMetersCmMm,
    kCmMm,
    kMmOut,
};

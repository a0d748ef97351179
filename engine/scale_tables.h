#pragma once

#include <array>
#include <string_view>

#include "engine/units.h"
#include "language/translation.h"

// The fixed tables behind the scale pages. The Index of every scale option
// array, input-unit array and output-grouping array is the position here.
// The scales' captions and families are names, the same in every language;
// the units' and groupings' captions are the catalogue's texts.

struct ScaleEntry {
    double ratio;              // R of the ratio 1:R
    std::string_view caption;  // option caption
    std::string_view family;   // caption of the family frame holding the option
};

inline constexpr std::array<ScaleEntry, 11> kScales{{
    {220, "1:220", "Z"},
    {160, "1:160", "N"},
    {87.1, "1:87.1", "HO"},
    {76, "1:76", "OO"},
    {64, "1:64", "S"},
    {48, "1:48", "O"},
    {20.3, "1:20.3", "Large"},
    {22.5, "1:22.5", "Large"},
    {24, "1:24", "Large"},
    {29, "1:29", "Large"},
    {32, "1:32", "Large"},
}};

// How many scales the family frame of that caption holds.
constexpr int ScalesInFamily(std::string_view family) {
    int count = 0;
    for (const ScaleEntry& scale : kScales) {
        count += scale.family == family ? 1 : 0;
    }
    return count;
}

// Index 11 of every scale array: "1:" followed by the page's custom box.
inline constexpr int kCustomScaleIndex = 11;
// The scale every scale page shows selected when it is entered: "1:22.5".
inline constexpr int kStartScale = 7;
inline constexpr double kSmallestCustomRatio = 1;
inline constexpr double kLargestCustomRatio = 1000;

struct InputUnitEntry {
    double inchesPerUnit;
    std::string_view caption;
};

inline constexpr std::array<InputUnitEntry, 6> kInputUnits{{
    {kInchesPerMile, N_("miles")},
    {kInchesPerFoot, N_("feet")},
    {1, N_("inches")},
    {kInchesPerMeter, N_("meters")},
    {kInchesPerCentimeter, N_("cm")},
    {kInchesPerMillimeter, N_("mm")},
}};

// Output groupings: below kFirstMetricGrouping the result is imperial.
inline constexpr std::array<std::string_view, 6> kOutputGroupings{
    N_("miles/feet/inches"), N_("feet/inches"), N_("inches"),
    N_("meters/cm/mm"),      N_("cm/mm"),       N_("mm")};
inline constexpr int kFirstMetricGrouping = 3;

#pragma once

#include <string_view>

#include "engine/length_breakdown.h"

// A unit's word in its two forms. Every space belongs to the word: the result
// texts join counts and words directly.
struct UnitWord {
    std::string_view singular;
    std::string_view plural;

    // The plural starts at 2: a count of 0 or 1 takes the singular.
    constexpr std::string_view For(double count) const { return count > 1 ? plural : singular; }
};

inline constexpr UnitWord kMileWord{" mile ", " miles "};
inline constexpr UnitWord kFootWord{" foot ", " feet "};
inline constexpr UnitWord kInchWord{" inch", " inches"};
inline constexpr UnitWord kMeterWord{" meter ", " meters "};
inline constexpr UnitWord kCentimeterWord{" centimeter ", " centimeters "};
inline constexpr UnitWord kMillimeterWord{" millimeter", " millimeters"};

struct ImperialWords {
    std::string_view MileWord, FootWord, InchWord;
};

struct MetricWords {
    std::string_view MeterWord, CentimeterWord, MillimeterWord;
};

// Whether a rounded and regrouped length has whole inches or a fraction of an
// inch to name. A length without ends with its feet and has no inch word.
bool NamesInches(const LengthBreakdown& length);

// The words for the counts of a rounded and regrouped breakdown.
ImperialWords ChooseImperialWords(const LengthBreakdown& length);
MetricWords ChooseMetricWords(const LengthBreakdown& length);

#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/length_units.h"

// Scale speed: how fast a model runs in the scale it stands for, from a
// distance it covered and the seconds it took, and back. Every front end
// calls these and shows their texts as they come.
//
// Each length unit (see engine/length_units.h) and speed unit is an exact
// whole number of micrometres (1 mile = 1609.344 m), so every conversion
// factor is an exact fraction and a speed is worked out with one division at
// the end: mph = 5 x inches x R / (88 x seconds), and 11 inches in 2 seconds
// at 1:76 is exactly 23.75 mph.

// A distance is in feet until told otherwise.
inline constexpr std::size_t kFeet = LengthUnitNamed("ft");

enum class SpeedUnit { Mph, Kmh };

struct SpeedUnitEntry {
    std::string_view name;     // as the command line writes it: "kmh"
    std::string_view caption;  // as a form offers it: "km/h"
    std::int64_t micrometresPerHour;
};

// In the order of SpeedUnit.
inline constexpr std::array<SpeedUnitEntry, 2> kSpeedUnits{{
    {"mph", "mph", 1'609'344'000},
    {"kmh", "km/h", 1'000'000'000},
}};

std::string_view SpeedUnitName(SpeedUnit unit);

// The timing table's speeds: kTableStep, twice that ... kTableRows times it.
inline constexpr int kTableRows = 10;
inline constexpr int kTableStep = 10;

// A distance as typed (a number, a fraction or a mixed number, read by the
// engine's strict reader) in one of kLengthUnits, and the ratio R of the
// scale (see engine/named_scales.h).
struct ModelDistance {
    std::string_view text;
    std::size_t unit = kFeet;  // the position in kLengthUnits
    double ratio = 0;
};

// A result text, or why there is none: a sentence that names the value; both
// in the current language.
struct SpeedAnswer {
    std::string text;
    std::string problem;
};

// The speed of a model that ran `distance` in `seconds`, in scale mph and
// km/h, each to 0.1: "14.9 scale mph (24.1 scale km/h)".
SpeedAnswer MeasuredSpeed(const ModelDistance& distance, std::string_view seconds);

// The seconds a model takes over `distance` at a scale speed, to 0.1:
// "10.4 seconds".
SpeedAnswer SecondsAtSpeed(const ModelDistance& distance, std::string_view speed, SpeedUnit unit);

// The seconds over `distance` at 10, 20 ... 100 scale mph (or km/h), one line
// each: "10 scale mph: 17.8 seconds".
struct TimingTable {
    std::vector<std::string> lines;
    std::string problem;
};

TimingTable TimingTableFor(const ModelDistance& distance, SpeedUnit unit);

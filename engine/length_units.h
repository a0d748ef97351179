#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/units.h"

// The units a tool reads a model's lengths in. Each is an exact whole number
// of micrometres (1 inch = 25.4 mm), so that every factor between two of
// them, or between one and a full-size foot, is an exact fraction.

inline constexpr std::int64_t kMicrometresPerInch = 25'400;
inline constexpr std::int64_t kMicrometresPerFoot =
    static_cast<std::int64_t>(kInchesPerFoot) * kMicrometresPerInch;

struct LengthUnit {
    std::string_view name;  // as the command line and the answers write it: "ft"
    std::int64_t micrometres;
};

inline constexpr std::array<LengthUnit, 5> kLengthUnits{{
    {"in", kMicrometresPerInch},
    {"ft", kMicrometresPerFoot},
    {"mm", 1'000},
    {"cm", 10'000},
    {"m", 1'000'000},
}};

// The position in kLengthUnits of the unit of that name; kLengthUnits.size()
// for a name of none.
constexpr std::size_t LengthUnitNamed(std::string_view name) {
    std::size_t unit = 0;
    while (unit < kLengthUnits.size() && kLengthUnits[unit].name != name) {
        ++unit;
    }
    return unit;
}

#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "engine/length_units.h"
#include "forms/tool_description.h"

// The units of kLengthUnits as the tools' forms offer them, in its order.

// Their names on the command line.
inline constexpr auto kLengthUnitNames = [] {
    std::array<OptionName, kLengthUnits.size()> names{};
    for (std::size_t unit = 0; unit < names.size(); ++unit) {
        names[unit] = {kLengthUnits[unit].name, static_cast<int>(unit)};
    }
    return names;
}();

// Their captions in a window, each with an access key of its own.
inline constexpr std::array<std::string_view, kLengthUnits.size()> kLengthUnitCaptions{
    "&inches", "&feet", "&millimetres", "cen&timetres", "m&etres"};

// The track tools (grade, helix) offer one choice of the unit of all their
// lengths; their rise takes &e in one window and &i in the other.
inline constexpr std::array<std::string_view, kLengthUnits.size()> kTrackLengthUnitCaptions{
    "inc&hes", "&feet", "mi&llimetres", "cen&timetres", "&metres"};

inline constexpr ToolChoice kTrackLengthUnitChoice{
    .control = "optUnit", .legend = "Lengths in", .captions = kTrackLengthUnitCaptions};

#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "engine/length_units.h"
#include "forms/tool_description.h"
#include "language/translation.h"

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
    N_("&inches"), N_("&feet"), N_("&millimetres"), N_("cen&timetres"), N_("m&etres")};

// The track tools (grade, helix) offer one choice of the unit of all their
// lengths; their rise takes &e in one window and &i in the other.
inline constexpr std::array<std::string_view, kLengthUnits.size()> kTrackLengthUnitCaptions{
    N_("inc&hes"), N_("&feet"), N_("mi&llimetres"), N_("cen&timetres"), N_("&metres")};

inline constexpr ToolChoice kTrackLengthUnitChoice{
    .control = "optUnit", .legend = N_("Lengths in"), .captions = kTrackLengthUnitCaptions};

#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "forms/tool_description.h"
#include "language/translation.h"
#include "tools/speed/scale_speed.h"

// The units of a track tool's lengths as its form offers them: a group of
// options in the window, each with an access key of its own, and their names
// on the command line; both in the order of kDistanceUnits.

inline constexpr std::array<std::string_view, 5> kLengthUnitCaptions{
    N_("inc&hes"), N_("&feet"), N_("mi&llimetres"), N_("cen&timetres"), N_("&metres")};
static_assert(kLengthUnitCaptions.size() == kDistanceUnits.size());

inline constexpr auto kLengthUnitNames = [] {
    std::array<OptionName, kDistanceUnits.size()> names{};
    for (std::size_t unit = 0; unit < names.size(); ++unit) {
        names[unit] = {kDistanceUnits[unit].name, static_cast<int>(unit)};
    }
    return names;
}();

inline constexpr ToolChoice kLengthUnitChoice{
    .control = "optUnit", .legend = N_("Lengths in"), .captions = kLengthUnitCaptions};

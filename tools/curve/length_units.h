#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "language/translation.h"

namespace curve {

// The units of a model radius, typed or answered. Each is an exact whole
// number of micrometres; an answer shows as many decimals as make about a
// millimetre or finer.
struct LengthUnit {
    std::string_view name;     // as the command line and the answers write it: "in"
    std::string_view caption;  // as the window offers it, with its access key
    std::int64_t micrometres;
    int decimals;
};

inline constexpr std::array<LengthUnit, 5> kLengthUnits{{
    {"in", N_("&inches"), 25'400, 1},
    {"ft", N_("&feet"), 304'800, 2},
    {"mm", N_("&millimetres"), 1'000, 0},
    {"cm", N_("cen&timetres"), 10'000, 1},
    {"m", N_("m&etres"), 1'000'000, 3},
}};

inline constexpr std::int64_t kMicrometresPerFoot = 304'800;

}  // namespace curve

#pragma once

#include <array>
#include <string_view>

// The program's icon on its windows, at the sizes title bars and task
// switchers ask for; drawn at build time with the windows' pictures.
inline constexpr std::string_view kWindowIcon = ":/icons/drubin-converter.svg";
inline constexpr std::array kWindowIconSizes{16, 32, 48, 64};

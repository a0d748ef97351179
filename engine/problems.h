#pragma once

#include <string>
#include <string_view>

// The words of the problems that every front end reports, each written once.

// Of a value, or a result, too large for a number to hold.
inline constexpr std::string_view kBeyondTheRange = "lies beyond the range of numbers";

// "the result lies beyond the range of numbers"
std::string ResultBeyondTheRange();

// Of a result too small to show.
inline constexpr std::string_view kResultRoundsToNothing = "the result rounds to nothing";

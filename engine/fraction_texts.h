#pragma once

#include <string_view>

// The text of k/32 of an inch in lowest terms, for k from 1 to 31:
// 1 gives "1/32", 8 gives "1/4", 16 gives "1/2", 31 gives "31/32"; any other
// k gives an empty text.
// The rounding ladders and the fraction list of the second page share it.
std::string_view ThirtySecondsText(int k);

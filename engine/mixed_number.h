#pragma once

#include <string>
#include <string_view>

// A typed text with a mixed number such as "3 1/2" rewritten as a plain number
// text ("3.5"); a text without "/" comes back as it is. "-3 1/2" is -3.5, and
// a fraction alone ("3/4") has a whole part of 0.
std::string ParseMixedNumber(std::string_view InputText);

#pragma once

#include <string>
#include <string_view>

namespace curve {

// A value that must be more than 0, read by the engine's strict reader.

// The sentences that refuse one value, with places for the value as typed
// ("{value}", quoted) and, where the reader refused it, its reason
// ("{problem}"): {"radius {value} {problem}", "radius {value} is not more than 0"}.
struct PositiveValueWords {
    std::string_view unread;
    std::string_view notPositive;
};

struct PositiveValue {
    std::string_view text;  // as typed, less the blanks around it
    double value = 0;
    std::string problem;  // empty when the value is read
};

PositiveValue ReadPositive(std::string_view text, const PositiveValueWords& words);

}  // namespace curve

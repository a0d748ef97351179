#pragma once

#include <optional>
#include <string_view>

#include "tools/car_weight/exact_fraction.h"

namespace car_weight {

// The exact value of a text that the engine's strict reader accepted as more
// than 0 (see engine/value_reading.h): a decimal number with its exponent
// ("5.1", "1.5E3"), a fraction ("3/4") or a mixed number ("5 1/2"), less the
// blanks around it. None when it does not fit in 128 bits: a value of more
// than 38 significant digits, or beyond 1E38 either way.
std::optional<ExactFraction> ExactValue(std::string_view text);

}  // namespace car_weight

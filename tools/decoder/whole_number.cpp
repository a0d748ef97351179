#include "tools/decoder/whole_number.h"

#include <cmath>

#include "engine/number_text.h"
#include "engine/problems.h"
#include "engine/quoted.h"
#include "engine/value_reading.h"
#include "engine/wording.h"

WholeNumber ReadWholeNumber(std::string_view name, std::string_view text, int lowest, int highest) {
    const ValueCheck check = CheckPlainNumber(text);
    if (check.text.empty()) {
        return {0, Fill("{name} is empty", {{"name", std::string(name)}})};
    }
    const std::string quoted = QuotedValue(check.text);
    // A number too large for a double is a whole number, just far out of range.
    const bool beyond = check.problem == kBeyondTheRange;
    if (!beyond && (!check.problem.empty() || std::floor(check.value) != check.value)) {
        return {0, Fill("{name} {value} is not a whole number",
                        {{"name", std::string(name)}, {"value", quoted}})};
    }
    if (beyond || check.value < lowest || check.value > highest) {
        return {0, Fill("{name} {value} is not between {lowest} and {highest}",
                        {{"name", std::string(name)},
                         {"value", quoted},
                         {"lowest", NumberText(lowest)},
                         {"highest", NumberText(highest)}})};
    }
    return {static_cast<int>(check.value), {}};
}

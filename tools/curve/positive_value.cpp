/*
 * Reads text with the engine's strict number check and refuses, in the caller's wording, both text
 * that cannot be read and values that are not more than zero.
 */
#include "tools/curve/positive_value.h"

#include "engine/quoted.h"
#include "engine/value_reading.h"
#include "engine/wording.h"

namespace curve {

PositiveValue ReadPositive(std::string_view text, const PositiveValueWords& words) {
    const ValueCheck check = CheckNumber(text);
    if (!check.problem.empty()) {
        return {check.text, 0,
                Fill(words.unread, {{"value", QuotedValue(check.text)},
                                    {"problem", std::string(check.problem)}})};
    }
    // Because this is written as a negated test, a NaN also fails it and is refused.
    if (!(check.value > 0)) {
        return {check.text, 0, Fill(words.notPositive, {{"value", QuotedValue(check.text)}})};
    }
    return {check.text, check.value, {}};
}

}  // namespace curve

/*
 * Reads one decoder value with CheckPlainNumber and returns either the whole number or one of the
 * three refusal sentences from WholeNumberWords. The sentence is translated and filled with the
 * quoted text and the range. The checks run in order: empty, not a whole number, out of range.
 */
#include "tools/decoder/whole_number.h"

#include <cmath>

#include "engine/number_text.h"
#include "engine/problems.h"
#include "engine/quoted.h"
#include "engine/value_reading.h"
#include "engine/wording.h"
#include "language/translation.h"

WholeNumber ReadWholeNumber(std::string_view text, const WholeNumberWords& words, int lowest,
                            int highest) {
    const ValueCheck check = CheckPlainNumber(text);
    if (check.text.empty()) {
        return {0, std::string(Translate(words.empty))};
    }
    const std::string quoted = QuotedValue(check.text);
    // A number too large for a double is a whole number, just far out of range.
    const bool beyond = check.problem == Translate(kBeyondTheRange);
    // "2.5" fails the floor test and is called not whole. "300" for a CV is whole and falls
    // through to the range check.
    if (!beyond && (!check.problem.empty() || std::floor(check.value) != check.value)) {
        return {0, Fill(Translate(words.notWhole), {{"value", quoted}})};
    }
    if (beyond || check.value < lowest || check.value > highest) {
        return {0, Fill(Translate(words.notBetween), {{"value", quoted},
                                                      {"lowest", NumberText(lowest)},
                                                      {"highest", NumberText(highest)}})};
    }
    // The value lies between lowest and highest here, so it fits an int exactly.
    return {static_cast<int>(check.value), {}};
}

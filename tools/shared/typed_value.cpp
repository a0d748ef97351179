/*
 * Reads a typed number with CheckNumber and, when it is refused, fills the caller's sentence with
 * the quoted text and the reader's translated reason.
 */
#include "tools/shared/typed_value.h"

#include "engine/quoted.h"
#include "engine/value_reading.h"
#include "engine/wording.h"
#include "language/translation.h"

TypedValue ReadValue(std::string_view text, const ValueWords& words) {
    const ValueCheck check = CheckNumber(text);
    if (!check.problem.empty()) {
        return {
            check.text, 0,
            Fill(Translate(words.unread), {{"value", QuotedValue(check.text)},
                                           {"problem", std::string(Translate(check.problem))}})};
    }
    return {check.text, check.value, {}};
}

TypedValue ReadPositive(std::string_view text, const ValueWords& words) {
    TypedValue read = ReadValue(text, words);
    // The negated test refuses NaN as well as 0 and negatives; the value is zeroed, so a refused
    // value reads 0 from either function.
    if (read.problem.empty() && !(read.value > 0)) {
        read.value = 0;
        read.problem = Fill(Translate(words.notPositive), {{"value", QuotedValue(read.text)}});
    }
    return read;
}

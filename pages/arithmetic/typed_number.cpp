/*
 * Turns typed text into numbers, and rewrites a box to the number it was read as.
 */
#include "pages/arithmetic/typed_number.h"

#include <limits>

#include "engine/mixed_number.h"
#include "engine/number_text.h"
#include "language/translation.h"

double ReadMixedNumber(std::string_view text) {
    return LeadingNumber(ParseMixedNumber(text));
}

double TakeTypedNumber(std::string& box) {
    const std::string taken = NumberText(ReadMixedNumber(box));
    box = WithDecimalMark(taken);
    // This parses taken, the text before the language's decimal mark is put in.
    return StrictNumber(taken).value_or(std::numeric_limits<double>::quiet_NaN());
}

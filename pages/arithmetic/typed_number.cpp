#include "pages/arithmetic/typed_number.h"

#include <limits>

#include "engine/mixed_number.h"
#include "engine/number_text.h"

double ReadMixedNumber(std::string_view text) {
    return LeadingNumber(ParseMixedNumber(text));
}

double TakeTypedNumber(std::string& box) {
    box = NumberText(ReadMixedNumber(box));
    return StrictNumber(box).value_or(std::numeric_limits<double>::quiet_NaN());
}

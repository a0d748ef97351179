#include "pages/arithmetic/typed_number.h"

#include <limits>

#include "engine/number_text.h"

double ReadMixedNumber(Globals& state, std::string_view text) {
    state.InputText = text;
    state.ParseMixedNumber();
    return LeadingNumber(state.InputText);
}

double TakeTypedNumber(Globals& state, std::string& box) {
    box = NumberText(ReadMixedNumber(state, box));
    return StrictNumber(box).value_or(std::numeric_limits<double>::quiet_NaN());
}

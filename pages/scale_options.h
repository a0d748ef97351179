#pragma once

#include <string_view>

#include "pages/choice_options.h"

// A scale option array of the scale pages, the choice field it records, the
// page's custom-ratio box beside its option 11 and the page's input box.
struct ScaleOptions {
    std::string_view array;
    ChoiceField field;
    std::string_view customBox;
    std::string_view inputBox;
};

// A click records the scale, leaves it the only selected option of the array
// across all its family frames, and puts the focus where the user types next:
// in the custom box for the custom scale, else in the input box.
void ConnectScaleOptions(platform::Window& form1, Globals& state, const ScaleOptions& scale);

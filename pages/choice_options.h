#pragma once

#include <string_view>

#include "engine/conversion_state.h"
#include "platform/window.h"

using ChoiceField = Globals::Choice Globals::*;

// A click on the option array only records the clicked Index in the choice
// field; what is shown stays until the next Convert.
void RecordChoices(platform::Window& form1, Globals& state, std::string_view array,
                   ChoiceField field);

// As RecordChoices, and the rounding note `noteLabel` then names what the
// choice rounds to: "to nearest 1/32 inch" or "to nearest millimeter".
void RecordChoicesWithRoundingNote(platform::Window& form1, Globals& state, std::string_view array,
                                   ChoiceField field, std::string_view noteLabel);

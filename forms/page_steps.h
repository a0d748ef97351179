#pragma once

#include <string_view>

#include "engine/conversion_state.h"

// What page entry and Clear do to a page, one step at a time, as data: the
// window runs the steps in order.

using ChoiceField = Choice Globals::*;

enum class StepAction {
    Choose,           // store the array's start Index in its choice field, then select it
    Select,           // select the array's start option; its click handler stores the choice
    DeselectSingles,  // deselect the scale options that sit alone in their family frames
    Empty,            // set a text box to the empty text
    ShowNoFraction,   // select "(none)" in the fraction list
    SetCaption,       // set a label's caption
    Focus,            // put the keyboard focus on a control
};

struct Step {
    StepAction action;
    std::string_view control = {};
    std::string_view text = {};
};

// The option arrays' start Indexes are their bindings' (OptionBinding::start).
constexpr Step Choose(std::string_view array) {
    return {StepAction::Choose, array};
}
constexpr Step Select(std::string_view array) {
    return {StepAction::Select, array};
}
constexpr Step DeselectSingles(std::string_view array) {
    return {StepAction::DeselectSingles, array};
}
constexpr Step Empty(std::string_view box) {
    return {StepAction::Empty, box};
}
constexpr Step ShowNoFraction(std::string_view list) {
    return {StepAction::ShowNoFraction, list};
}
constexpr Step SetCaption(std::string_view label, std::string_view caption) {
    return {StepAction::SetCaption, label, caption};
}
constexpr Step Focus(std::string_view control) {
    return {StepAction::Focus, control};
}

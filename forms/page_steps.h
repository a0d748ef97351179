#pragma once

#include <string_view>

#include "engine/conversion_state.h"

// What page entry and Clear do to a page, one step at a time, as data: the
// window runs the steps in order.

using ChoiceField = Choice Globals::*;

enum class StepAction {
    Choose,           // store the Index in the choice field, then select the option
    Select,           // select the option; its click handler stores the choice
    DeselectSingles,  // deselect the scale options that sit alone in their family frames
    Empty,            // set a text box to the empty text
    ShowNoFraction,   // select "(none)" in the fraction list
    SetCaption,       // set a label's caption
    Focus,            // put the keyboard focus on a control
};

struct Step {
    StepAction action;
    std::string_view control = {};
    int index = 0;
    ChoiceField field = nullptr;
    std::string_view text = {};
};

constexpr Step Choose(ChoiceField field, std::string_view array, int index) {
    return {StepAction::Choose, array, index, field};
}
constexpr Step Select(std::string_view array, int index) {
    return {StepAction::Select, array, index};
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
    return {StepAction::SetCaption, label, 0, nullptr, caption};
}
constexpr Step Focus(std::string_view control) {
    return {StepAction::Focus, control};
}

// The value a choice field takes when the window loads.
struct StartChoice {
    ChoiceField field;
    Choice value;
};

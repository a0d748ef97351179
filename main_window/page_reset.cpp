#include "main_window/page_reset.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <array>
#include <span>
#include <string_view>

#include "platform/qt_text.h"

namespace {

using Choice = Globals::Choice;
using ChoiceField = Choice Globals::*;

enum class Action {
    Choose,           // store the Index in the choice field, then select the option
    Select,           // select the option; its handler stores the choice
    DeselectSingles,  // deselect the scale options that sit alone in their family frames
    Empty,            // set a text box to the empty text
    ShowNoFraction,   // select "(none)" in the fraction list
    SetCaption,
    Focus,
};

struct Step {
    Action action;
    std::string_view control = {};
    int index = 0;
    ChoiceField field = nullptr;
    std::string_view text = {};
};

constexpr Step Choose(ChoiceField field, std::string_view array, int index) {
    return {Action::Choose, array, index, field};
}
constexpr Step Select(std::string_view array, int index) {
    return {Action::Select, array, index};
}
constexpr Step DeselectSingles(std::string_view array) {
    return {Action::DeselectSingles, array};
}
constexpr Step Empty(std::string_view box) {
    return {Action::Empty, box};
}
constexpr Step ShowNoFraction() {
    return {Action::ShowNoFraction, "InputFraction"};
}
constexpr Step SetCaption(std::string_view label, std::string_view caption) {
    return {Action::SetCaption, label, 0, nullptr, caption};
}
constexpr Step Focus(std::string_view control) {
    return {Action::Focus, control};
}

// "Z", "N", "HO", "OO", "S" and "O" each hold one scale, so the frame keeps
// nothing exclusive for them; "Large" is kept exclusive by its frame.
constexpr int kLastSingleFamilyScale = 5;
constexpr int kNoFractionEntry = 0;

// Scale pages select "1:22.5"; its click handler deselects the custom option.
constexpr int kStartScale = 7;

constexpr std::array kEnterMetricToFeetInches{
    Choose(&Globals::ConvertFromChoice, "ConvertFrom", 1),
    Choose(&Globals::FeetInchesChoice, "FeetInches", 1),
    Choose(&Globals::ConvertToChoice, "ConvertTo", 2),
    Empty("InputValue"),
    Empty("OutputValue"),
    Focus("InputValue"),
};

constexpr std::array kEnterFeetInchesToMetric{
    Choose(&Globals::ConvertTo2Choice, "ConvertTo2", 1),
    Choose(&Globals::RoundSelectChoice, "RoundSelect", 1),
    Empty("InputFeet"),
    Empty("InputInches"),
    Empty("OutputValue2"),
    ShowNoFraction(),
    Focus("InputFeet"),
};

constexpr std::array kEnterFullSizeToScale{
    Choose(&Globals::InUnitsChoice, "InUnits", 1),
    Choose(&Globals::OutUnitsChoice, "OutUnits2", 1),
    DeselectSingles("ToScale"),
    Select("ToScale", kStartScale),
    Empty("Input3"),
    Empty("OutputValue3"),
    Focus("Input3"),
};

constexpr std::array kEnterScaleToFullSize{
    Choose(&Globals::InUnitsChoice, "ScaleUnits", 1),
    Choose(&Globals::OutUnitsChoice, "OutUnits", 1),
    DeselectSingles("FromScale"),
    Select("FromScale", kStartScale),
    Empty("Input5"),
    Empty("OutputValue5"),
    Focus("Input5"),
};

constexpr std::array kEnterTemperature{
    Choose(&Globals::FromCorFChoice, "FromCorF", 0),
    Empty("InputTemp"),
    Empty("OutputValue4"),
    Focus("InputTemp"),
};

constexpr std::array kEnterWeight{
    Choose(&Globals::MassChoice, "Mass", 0),
    Empty("LargeMass"),
    Empty("SmallMass"),
    Empty("OutputValue6"),
    Focus("LargeMass"),
};

constexpr std::array kEnterScaleToScale{
    DeselectSingles("ConvertFromScale"),
    DeselectSingles("ConvertToScale"),
    Select("ConvertFromScale", kStartScale),
    Select("ConvertToScale", kStartScale),
    Choose(&Globals::InUnitsChoice, "ScaleInUnits", 1),
    SetCaption("NearestScaleUnits", "to nearest 1/32 inch"),
    Empty("Input6"),
    Empty("OutputValue7"),
    Focus("Input6"),
};

constexpr std::array<std::span<const Step>, 7> kPageEntry{
    kEnterMetricToFeetInches, kEnterFeetInchesToMetric, kEnterFullSizeToScale,
    kEnterScaleToFullSize,    kEnterTemperature,        kEnterWeight,
    kEnterScaleToScale,
};

constexpr std::array kClearMetricToFeetInches{Empty("InputValue"), Focus("InputValue")};
constexpr std::array kClearFeetInchesToMetric{Empty("InputFeet"), Empty("InputInches"),
                                              ShowNoFraction(), Focus("InputFeet")};
constexpr std::array kClearFullSizeToScale{Empty("Input3"), Focus("Input3")};
constexpr std::array kClearScaleToFullSize{Empty("Input5"), Focus("Input5")};
constexpr std::array kClearTemperature{Empty("InputTemp"), Focus("InputTemp")};
constexpr std::array kClearWeight{Empty("LargeMass"), Empty("SmallMass"), Focus("LargeMass")};
constexpr std::array kClearScaleToScale{Empty("Input6"), Focus("Input6")};

constexpr std::array<std::span<const Step>, 7> kClear{
    kClearMetricToFeetInches, kClearFeetInchesToMetric, kClearFullSizeToScale,
    kClearScaleToFullSize,    kClearTemperature,        kClearWeight,
    kClearScaleToScale,
};

void Run(const Step& step, platform::Window& form1, Globals* state) {
    switch (step.action) {
        case Action::Choose:
            state->*step.field = static_cast<Choice>(step.index);
            form1.options(step.control).select(step.index);
            break;
        case Action::Select:
            form1.options(step.control).select(step.index);
            break;
        case Action::DeselectSingles:
            for (int index = 0; index <= kLastSingleFamilyScale; ++index) {
                form1.options(step.control).deselect(index);
            }
            break;
        case Action::Empty:
            form1.textBox(step.control)->clear();
            break;
        case Action::ShowNoFraction:
            form1.dropDownList(step.control)->setCurrentIndex(kNoFractionEntry);
            break;
        case Action::SetCaption:
            form1.label(step.control)->setText(platform::ToQString(step.text));
            break;
        case Action::Focus:
            form1.control(step.control)->setFocus();
            break;
    }
}

void RunSteps(const std::array<std::span<const Step>, 7>& pages, int page, platform::Window& form1,
              Globals* state) {
    if (page < 0 || page >= static_cast<int>(pages.size())) {
        return;
    }
    for (const Step& step : pages[page]) {
        Run(step, form1, state);
    }
}

}  // namespace

void EnterPage(platform::Window& form1, Globals& state, int page) {
    RunSteps(kPageEntry, page, form1, &state);
}

// Clearing touches no choice field, so it runs without the state.
void ClearPage(platform::Window& form1, int page) {
    RunSteps(kClear, page, form1, nullptr);
}

#include "pages/metric_to_feet_inches_page.h"

#include <array>

#include "pages/arithmetic/metric_to_feet_inches.h"
#include "pages/choice_options.h"
#include "pages/convert_action.h"

namespace {

using Boxes = MetricToFeetInchesBoxes;

constexpr std::array<BoxText<Boxes>, 2> kTexts{{
    {"InputValue", &Boxes::InputValue},
    {"OutputValue", &Boxes::OutputValue},
}};

// After Convert the next key press can clear the entry.
constexpr int kPageIndex = 0;

}  // namespace

void ConnectMetricToFeetInchesPage(platform::Window& form1, Globals& state) {
    RecordChoices(form1, state, "ConvertFrom", &Globals::ConvertFromChoice);
    RecordChoices(form1, state, "ConvertTo", &Globals::ConvertToChoice);
    RecordChoices(form1, state, "FeetInches", &Globals::FeetInchesChoice);
    ConnectConvertAction(
        form1, state,
        ConvertAction<Boxes>{"BtnConvert", kTexts, &ConvertMetricToFeetInches, kPageIndex});
}

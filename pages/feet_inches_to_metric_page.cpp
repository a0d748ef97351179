#include "pages/feet_inches_to_metric_page.h"

#include <array>

#include "pages/arithmetic/feet_inches_to_metric.h"
#include "pages/choice_options.h"
#include "pages/convert_action.h"

namespace {

using Boxes = FeetInchesToMetricBoxes;

constexpr std::array<BoxText<Boxes>, 4> kTexts{{
    {"InputFeet", &Boxes::InputFeet},
    {"InputInches", &Boxes::InputInches},
    {"InputFraction", &Boxes::InputFraction, TextSource::ListEntry},
    {"OutputValue2", &Boxes::OutputValue2},
}};

constexpr int kPageIndex = 1;

}  // namespace

void ConnectFeetInchesToMetricPage(platform::Window& form1, Globals& state) {
    RecordChoices(form1, state, "ConvertTo2", &Globals::ConvertTo2Choice);
    RecordChoices(form1, state, "RoundSelect", &Globals::RoundSelectChoice);
    ConnectConvertAction(
        form1, state,
        ConvertAction<Boxes>{"BtnConvert2", kTexts, &ConvertFeetInchesToMetric, kPageIndex});
}

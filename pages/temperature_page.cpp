#include "pages/temperature_page.h"

#include <QLineEdit>
#include <array>

#include "pages/arithmetic/temperature.h"
#include "pages/convert_action.h"

namespace {

using Boxes = TemperatureBoxes;

constexpr std::array<BoxText<Boxes>, 2> kTexts{{
    {"InputTemp", &Boxes::InputTemp},
    {"OutputValue4", &Boxes::OutputValue4},
}};

constexpr int kPageIndex = 4;

}  // namespace

void ConnectTemperaturePage(platform::Window& form1, Globals& state) {
    QLineEdit* result = form1.textBox("OutputValue4");
    form1.options("FromCorF").onClick([&state, result](int index) {
        state.FromCorFChoice = static_cast<Globals::Choice>(index);
        // The shown result belongs to the other direction; the typed number stays.
        result->clear();
    });
    ConnectConvertAction(
        form1, state, ConvertAction<Boxes>{"BtnConvert4", kTexts, &ConvertTemperature, kPageIndex});
}

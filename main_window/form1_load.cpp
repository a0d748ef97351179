#include "main_window/form1_load.h"

#include <QComboBox>
#include <array>

#include "engine/fraction_texts.h"
#include "platform/qt_text.h"

namespace {

constexpr int kFormOuterWidth = 9225;
constexpr int kFormOuterHeight = 5760;
constexpr int kSplashOuterWidth = 8820;
constexpr int kSplashOuterHeight = 4515;

struct StartChoice {
    Globals::Choice Globals::*field;
    Globals::Choice value;
};

// In this order; each agrees with the option the layout shows selected.
// OutUnitsChoice keeps its 0 until page 2 or 3 is entered.
constexpr std::array<StartChoice, 12> kStartChoices{{
    {&Globals::FeetInchesChoice, 1},
    {&Globals::ConvertToChoice, 2},
    {&Globals::ConvertFromChoice, 1},
    {&Globals::ConvertTo2Choice, 1},
    {&Globals::ToScaleChoice, 7},
    {&Globals::FromScaleChoice, 7},
    {&Globals::ConvertFromScaleChoice, 7},
    {&Globals::ConvertToScaleChoice, 7},
    {&Globals::RoundSelectChoice, 1},
    {&Globals::InUnitsChoice, 1},
    {&Globals::FromCorFChoice, 0},
    {&Globals::MassChoice, 0},
}};

constexpr int kThirtySecondsInAnInch = 32;

// The platform's list stays blank while entries are added; page entry of
// page 1 or its Clear button selects "(none)".
void FillFractionList(QComboBox& list) {
    list.addItem(QStringLiteral("(none)"));
    for (int k = 1; k < kThirtySecondsInAnInch; ++k) {
        list.addItem(platform::ToQString(ThirtySecondsText(k)));
    }
}

}  // namespace

void LoadForm1(platform::Window& form1, platform::Window* splash, Globals& state) {
    form1.setOuterSize(kFormOuterWidth, kFormOuterHeight);
    // A splash closed early stays closed: resizing does not show it.
    if (splash != nullptr) {
        splash->setOuterSize(kSplashOuterWidth, kSplashOuterHeight);
    }
    for (const StartChoice& choice : kStartChoices) {
        state.*choice.field = choice.value;
    }
    FillFractionList(*form1.dropDownList("InputFraction"));
}

#include "pages/full_size_to_scale_page.h"

#include <array>

#include "pages/arithmetic/full_size_to_scale.h"
#include "pages/choice_options.h"
#include "pages/convert_action.h"
#include "pages/scale_options.h"

namespace {

using Boxes = FullSizeToScaleBoxes;

constexpr std::array<BoxText<Boxes>, 3> kTexts{{
    {"Input3", &Boxes::Input3},
    {"CustomScale", &Boxes::CustomScale},
    {"OutputValue3", &Boxes::OutputValue3},
}};

constexpr int kPageIndex = 2;

}  // namespace

void ConnectFullSizeToScalePage(platform::Window& form1, Globals& state) {
    ConnectScaleOptions(form1, state,
                        {"ToScale", &Globals::ToScaleChoice, "CustomScale", "Input3"});
    RecordChoices(form1, state, "InUnits", &Globals::InUnitsChoice);
    RecordChoicesWithRoundingNote(form1, state, "OutUnits2", &Globals::OutUnitsChoice,
                                  "NearestLength2");
    ConnectConvertAction(
        form1, state,
        ConvertAction<Boxes>{"BtnConvert3", kTexts, &ConvertFullSizeToScale, kPageIndex});
}

#include "pages/scale_to_full_size_page.h"

#include <array>

#include "pages/arithmetic/scale_to_full_size.h"
#include "pages/choice_options.h"
#include "pages/convert_action.h"
#include "pages/scale_options.h"

namespace {

using Boxes = ScaleToFullSizeBoxes;

constexpr std::array<BoxText<Boxes>, 3> kTexts{{
    {"Input5", &Boxes::Input5},
    {"CustomScale2", &Boxes::CustomScale2},
    {"OutputValue5", &Boxes::OutputValue5},
}};

}  // namespace

void ConnectScaleToFullSizePage(platform::Window& form1, Globals& state) {
    ConnectScaleOptions(form1, state,
                        {"FromScale", &Globals::FromScaleChoice, "CustomScale2", "Input5"});
    RecordChoices(form1, state, "ScaleUnits", &Globals::InUnitsChoice);
    RecordChoicesWithRoundingNote(form1, state, "OutUnits", &Globals::OutUnitsChoice,
                                  "NearestLength");
    // This page has always left the focus alone after converting.
    ConnectConvertAction(
        form1, state,
        ConvertAction<Boxes>{"BtnConvert5", kTexts, &ConvertScaleToFullSize, kFocusStays});
}

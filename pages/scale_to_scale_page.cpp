#include "pages/scale_to_scale_page.h"

#include <array>

#include "pages/arithmetic/scale_to_scale.h"
#include "pages/choice_options.h"
#include "pages/convert_action.h"
#include "pages/scale_options.h"

namespace {

using Boxes = ScaleToScaleBoxes;

constexpr std::array<BoxText<Boxes>, 4> kTexts{{
    {"Input6", &Boxes::Input6},
    {"CustomScaleFrom", &Boxes::CustomScaleFrom},
    {"CustomScaleTo", &Boxes::CustomScaleTo},
    {"OutputValue7", &Boxes::OutputValue7},
}};

constexpr std::array<ScaleOptions, 2> kScaleArrays{{
    {"ConvertFromScale", &Globals::ConvertFromScaleChoice, "CustomScaleFrom", "Input6"},
    {"ConvertToScale", &Globals::ConvertToScaleChoice, "CustomScaleTo", "Input6"},
}};

constexpr int kPageIndex = 6;

}  // namespace

void ConnectScaleToScalePage(platform::Window& form1, Globals& state) {
    for (const ScaleOptions& scale : kScaleArrays) {
        ConnectScaleOptions(form1, state, scale);
    }
    // The input unit also picks the units of the result.
    RecordChoicesWithRoundingNote(form1, state, "ScaleInUnits", &Globals::InUnitsChoice,
                                  "NearestScaleUnits");
    ConnectConvertAction(
        form1, state,
        ConvertAction<Boxes>{"BtnConvert7", kTexts, &ConvertScaleToScale, kPageIndex});
}

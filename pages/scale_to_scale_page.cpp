/*
 * Defines the "Scale to Another Scale" page as constant data: two scale grids, ConvertFromScale
 * and ConvertToScale, each with its own custom ratio box, plus the ScaleInUnits unit column and no
 * grouping column. Convert reads Input6 and both custom boxes, runs ConvertScaleToScale and writes
 * OutputValue7. Before each conversion, it copies InUnitsChoice into OutUnitsChoice.
 */
#include <array>
#include <string_view>

#include "forms/page_rows.h"
#include "pages/arithmetic/rounding_notes.h"
#include "pages/arithmetic/scale_to_scale.h"
#include "pages/converter_pages.h"

namespace {

using namespace page_rows;
using Texts = ScaleToScaleTexts;

// Naming pairs Label14 with Input6; NearestScaleUnits carries the rounding note that ScaleInUnits
// clicks rewrite.
constexpr std::array kRows{
    Photograph("Image15", "Frame23", ":/pictures/small_and_large_locomotive.svg",
               {6420, 1620, 2190, 1455}, false, true),
    Naming(Prompt("Label14", "Frame23", N_("Convert this number"), {80, 120, 1060, 525}), "Input6"),
    InputBox("Input6", "Frame23", {80, 680, 1060, 375}, N_("Model length")),
    CentredLabel("NearestScaleUnits", "Frame23", kToNearestThirtySecondInch,
                 {6615, 1200, 1785, 255}),
};

// The third block is null, so this page has no OutUnits column; OptionIndexes gives no indexes for
// that array here.
constexpr OptionColumn kUnits{"Frame56",
                              N_("In:"),
                              {80, 1060, 1060, 2160},
                              "ScaleInUnits",
                              kUnitCaptions,
                              kNarrowColumnTops,
                              900,
                              {"Line9", "Line10", 1170, 1190, 1150}};

// Each grid has its own custom ratio box, so ValueBoxes leaves out both CustomScaleFrom and
// CustomScaleTo, and WhyEmpty checks Input6 alone.
constexpr std::array kScaleGrids{
    ScaleGrid{
        "Frame38",
        N_("From this scale:"),
        {1320, 120, 2480, 3600},
        "ConvertFromScale",
        {"Frame40", "Frame41", "Frame42", "Frame46", "Frame43", "Frame45", "Frame44", "Frame39"},
        "CustomScaleFrom",
        kNarrowGrid,
        {N_("From {scale}"), N_("From custom scale"), N_("From custom scale ratio")}},
    ScaleGrid{
        "Frame47",
        N_("To this scale:"),
        {3900, 120, 2460, 3600},
        "ConvertToScale",
        {"Frame55", "Frame54", "Frame53", "Frame49", "Frame52", "Frame50", "Frame51", "Frame48"},
        "CustomScaleTo",
        kNarrowGrid,
        {N_("To {scale}"), N_("To custom scale"), N_("To custom scale ratio")}},
};

// Each scale array sends the focus to its own custom box when its custom scale is picked, and to
// Input6 for any other scale.
constexpr ScaleFocus kFromScaleFocus{"CustomScaleFrom", "Input6"};
constexpr ScaleFocus kToScaleFocus{"CustomScaleTo", "Input6"};
// Here the rounding note follows ScaleInUnits rather than OutUnits, because the input unit decides
// the result's units.
constexpr std::array kRoundingNote{CaptionRule{"NearestScaleUnits", &RoundingNoteFor}};

// The input unit also picks the units of the result.
constexpr std::array kOptions{
    OptionBinding{.array = "ConvertFromScale",
                  .field = &Globals::ConvertFromScaleChoice,
                  .start = kStartScale,
                  .scale = &kFromScaleFocus},
    OptionBinding{.array = "ConvertToScale",
                  .field = &Globals::ConvertToScaleChoice,
                  .start = kStartScale,
                  .scale = &kToScaleFocus},
    OptionBinding{.array = "ScaleInUnits",
                  .field = &Globals::InUnitsChoice,
                  .start = 1,
                  .captions = kRoundingNote},
};

// Convert hands ConvertScaleToScale the texts in this order and writes OutputValue7 back in the
// same slot.
constexpr std::array kTexts{
    TextOf<Texts>{"Input6", &Texts::Input6},
    TextOf<Texts>{"CustomScaleFrom", &Texts::CustomScaleFrom},
    TextOf<Texts>{"CustomScaleTo", &Texts::CustomScaleTo},
    TextOf<Texts>{"OutputValue7", &Texts::OutputValue7},
};

// Enter in any of the three boxes clicks BtnConvert7.
constexpr std::array<std::string_view, 3> kConvertOnEnter{"Input6", "CustomScaleFrom",
                                                          "CustomScaleTo"};

// The caption of NearestScaleUnits is set outright on entry, whatever unit ScaleInUnits holds.
// Neither custom ratio box is emptied.
constexpr std::array kEntry{
    DeselectSingles("ConvertFromScale"),
    DeselectSingles("ConvertToScale"),
    Select("ConvertFromScale"),
    Select("ConvertToScale"),
    Choose("ScaleInUnits"),
    SetCaption("NearestScaleUnits", kToNearestThirtySecondInch),
    Empty("Input6"),
    Empty("OutputValue7"),
    Focus("Input6"),
};

// Clear empties only Input6, so both custom ratios and the last result stay.
constexpr std::array kClear{Empty("Input6"), Focus("Input6")};

constexpr std::array<std::string_view, 1> kNotes{"NearestScaleUnits"};

}  // namespace

// The copy in BindConvert runs before the texts are read. For example, with InUnitsChoice 2,
// OutUnitsChoice becomes 2 before ConvertScaleToScale runs. After Convert, the focus moves to
// BtnClear(6).
constexpr PageDescriptor kScaleToScalePage{
    .name = "scale-to-scale",
    .tabCaption = N_("Scale to Another Scale"),
    .page = "Frame23",
    .holder = "Frame23",
    .holderArea = {},
    .common = {6907,
               200,
               N_("Clear"),
               kClearsEntry,
               {80, 3330, 1060, 375},
               6907,
               3330,
               "OutputValue7",
               {6435, 680, 2145, 375},
               N_("Scale to scale result"),
               "Image13",
               2370,
               1080},
    .rows = kRows,
    .blocks = {&kUnits, kScaleGrids, nullptr},
    .notes = kNotes,
    .options = kOptions,
    // The result comes in the grouping of the input unit, which Convert also
    // records as the grouping the scale pages share.
    .convert = BindConvert<kTexts, &ConvertScaleToScale>(
        "BtnConvert7", "BtnClear(6)", {&Globals::InUnitsChoice, &Globals::OutUnitsChoice}),
    .convertOnEnter = kConvertOnEnter,
    .entry = kEntry,
    .clear = kClear,
    .showsNothingWhenTiny = true,
};

/*
 * Describes the 1:1 to Model RR Scale page as constant data. A full-size length is typed in Input3
 * and its unit is chosen in a column. A scale is picked from a grid of scales with a CustomScale
 * box, and an output grouping is chosen in a second column. ConvertFullSizeToScale turns these
 * into OutputValue3. Unlike the two metric pages, its options are built from shared blocks rather
 * than single rows, and the grouping choice also drives the NearestLength2 rounding note.
 */
#include <array>
#include <string_view>

#include "forms/page_rows.h"
#include "pages/arithmetic/full_size_to_scale.h"
#include "pages/arithmetic/rounding_notes.h"
#include "pages/converter_pages.h"

namespace {

using namespace page_rows;
using Texts = FullSizeToScaleTexts;

// Only the photo, the prompt, the length box and the rounding note are rows; every option lives in
// kUnits, kScaleGrids or kGroupings. The note starts with the 1/32-inch caption.
constexpr std::array kRows{
    Photograph("Image5", "Frame10", ":/pictures/steam_train.svg", {380, 2590, 1935, 1265}, true,
               true),
    Naming(Prompt("Label5", "Frame10", N_("Convert this number"), {120, 220, 1200, 525}), "Input3"),
    InputBox("Input3", "Frame10", {120, 820, 1200, 375}, N_("Full-size length")),
    CentredLabel("NearestLength2", "Frame10", kToNearestThirtySecondInch, {5700, 3075, 2775, 255}),
};

// The unit column: InUnits options in Frame33, captioned by kUnitCaptions and placed at
// kWideColumnTops.
constexpr OptionColumn kUnits{"Frame33",
                              N_("From:"),
                              {1440, 220, 1160, 2295},
                              "InUnits",
                              kUnitCaptions,
                              kWideColumnTops,
                              960,
                              {"Line6", "Line5", 1265, 1270, 1140}};

// The page's one grid: the ToScale options spread over eight frames, together with the CustomScale
// box.
constexpr std::array kScaleGrids{ScaleGrid{
    "Frame13",
    N_("To this scale:"),
    {2680, 220, 2640, 3600},
    "ToScale",
    {"Frame12", "Frame14", "Frame15", "Frame21", "Frame16", "Frame18", "Frame17", "Frame35"},
    "CustomScale",
    kWideGrid}};

// Same tops and column shape as kUnits, for the OutUnits2 grouping options with the
// kOutputGroupings captions.
constexpr OptionColumn kGroupings{"Frame11",
                                  N_("In:"),
                                  {5420, 220, 1800, 2295},
                                  "OutUnits2",
                                  kOutputGroupings,
                                  kWideColumnTops,
                                  1600,
                                  {"Line7", "Line8", 1265, 1270, 1770},
                                  N_("Result in {unit}")};

// The scale option's focus pair: the custom scale box and the length box.
constexpr ScaleFocus kScaleFocus{"CustomScale", "Input3"};
// NearestLength2's caption follows the grouping through RoundingNoteFor, for example "to nearest
// 1/32 inch" or "to nearest millimeter".
constexpr std::array kRoundingNote{CaptionRule{"NearestLength2", &RoundingNoteFor}};

// Only ToScale carries the scale focus pair, and only OutUnits2 recaptions the note.
constexpr std::array kOptions{
    OptionBinding{.array = "ToScale",
                  .field = &Globals::ToScaleChoice,
                  .start = kStartScale,
                  .scale = &kScaleFocus},
    OptionBinding{.array = "InUnits", .field = &Globals::InUnitsChoice, .start = 1},
    // The grouping keeps its 0 until a page that shows it is entered.
    OptionBinding{.array = "OutUnits2",
                  .field = &Globals::OutUnitsChoice,
                  .start = 1,
                  .storedAtLoad = false,
                  .captions = kRoundingNote},
};

// CustomScale is written back as well, so any rewriting of it by the arithmetic shows in its box.
constexpr std::array kTexts{
    TextOf<Texts>{"Input3", &Texts::Input3},
    TextOf<Texts>{"CustomScale", &Texts::CustomScale},
    TextOf<Texts>{"OutputValue3", &Texts::OutputValue3},
};

// Pressing Enter in either the length box or the custom scale box converts.
constexpr std::array<std::string_view, 2> kConvertOnEnter{"Input3", "CustomScale"};

// Selecting the start scale runs its click handler, which deselects the others.
constexpr std::array kEntry{
    Choose("InUnits"), Choose("OutUnits2"), DeselectSingles("ToScale"),
    Select("ToScale"), Empty("Input3"),     Empty("OutputValue3"),
    Focus("Input3"),
};

// Clear empties only the length. The chosen scale, CustomScale and the last result stay.
constexpr std::array kClear{Empty("Input3"), Focus("Input3")};

// NearestLength2 is the page's only note label.
constexpr std::array<std::string_view, 1> kNotes{"NearestLength2"};

}  // namespace

// The 2 in BtnClear(2) matches kFullSizeToScaleTab. showsNothingWhenTiny is set for a result that
// is empty when a length is too small to show, as DescribeScaledLength gives it.
constexpr PageDescriptor kFullSizeToScalePage{
    .name = "to-scale",
    .tabCaption = N_("1:1 to Model RR Scale"),
    .page = "Frame10",
    .holder = "Frame10",
    .holderArea = {},
    // The result box ends at the page's right edge, so that the page does not
    // cut it off.
    .common = {7440,
               360,
               N_("Clear Number"),
               kClearsEntry,
               {120, 1420, 1200, 375},
               6487,
               3420,
               "OutputValue3",
               {5400, 2640, 3255, 375},
               N_("Model scale result"),
               "Image6",
               7770,
               1440},
    .rows = kRows,
    .blocks = {&kUnits, kScaleGrids, &kGroupings},
    .notes = kNotes,
    .options = kOptions,
    .convert = BindConvert<kTexts, &ConvertFullSizeToScale>("BtnConvert3", "BtnClear(2)"),
    .convertOnEnter = kConvertOnEnter,
    .entry = kEntry,
    .clear = kClear,
    .showsNothingWhenTiny = true,
};

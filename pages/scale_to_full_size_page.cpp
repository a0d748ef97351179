/*
 * Defines the "Model RR Scale to 1:1" page as constant data only: its rows, one unit column, one
 * scale grid, one grouping column, the option bindings and the texts Convert reads and writes. The
 * functions that take a PageDescriptor, such as ConnectPage and ValueBoxes, turn
 * kScaleToFullSizePage into handlers and answers. Convert passes Input5, CustomScale2 and
 * OutputValue5 to ConvertScaleToFullSize and writes the result back into OutputValue5.
 */
#include <array>
#include <string_view>

#include "forms/page_rows.h"
#include "pages/arithmetic/rounding_notes.h"
#include "pages/arithmetic/scale_to_full_size.h"
#include "pages/converter_pages.h"

namespace {

using namespace page_rows;
using Texts = ScaleToFullSizeTexts;

// Naming pairs the prompt Label6 with Input5; NearestLength is the label whose caption the
// OutUnits rule later rewrites.
constexpr std::array kRows{
    Photograph("Image12", "FrameExtra", ":/pictures/locomotive_water_tank.svg",
               {420, 2600, 1835, 1245}, true, true),
    Naming(Prompt("Label6", "FrameExtra", N_("Convert this number"), {120, 220, 1200, 525}),
           "Input5"),
    InputBox("Input5", "FrameExtra", {120, 840, 1200, 375}, N_("Model length")),
    CentredLabel("NearestLength", "FrameExtra", kToNearestThirtySecondInch,
                 {5760, 3075, 2655, 210}),
};

// The input unit column; kOptions records its array ScaleUnits in InUnitsChoice.
constexpr OptionColumn kUnits{"Frame32",
                              N_("In:"),
                              {1440, 220, 1160, 2295},
                              "ScaleUnits",
                              kUnitCaptions,
                              kWideColumnTops,
                              960,
                              {"Line1", "Line2", 1265, 1270, 1140}};

// The single grid spreads FromScale over eight family frames, which is why a click must deselect
// options across frames. CustomScale2 is its custom ratio box, so ValueBoxes leaves it out and
// WhyEmpty checks Input5 alone.
constexpr std::array kScaleGrids{ScaleGrid{
    "Frame24",
    N_("From this scale:"),
    {2680, 220, 2640, 3600},
    "FromScale",
    {"Frame31", "Frame30", "Frame29", "Frame25", "Frame28", "Frame26", "Frame27", "Frame36"},
    "CustomScale2",
    kWideGrid}};

constexpr OptionColumn kGroupings{"Frame37",
                                  N_("To:"),
                                  {5420, 220, 1800, 2295},
                                  "OutUnits",
                                  kOutputGroupings,
                                  kWideColumnTops,
                                  1600,
                                  {"Line4", "Line3", 1265, 1270, 1770},
                                  N_("Result in {unit}")};

// A click on FromScale focuses CustomScale2 when the custom scale is selected, else Input5.
constexpr ScaleFocus kScaleFocus{"CustomScale2", "Input5"};
// On each OutUnits click, ConnectOptions sets NearestLength to RoundingNoteFor of the newly stored
// choice.
constexpr std::array kRoundingNote{CaptionRule{"NearestLength", &RoundingNoteFor}};

constexpr std::array kOptions{
    OptionBinding{.array = "FromScale",
                  .field = &Globals::FromScaleChoice,
                  .start = kStartScale,
                  .scale = &kScaleFocus},
    OptionBinding{.array = "ScaleUnits", .field = &Globals::InUnitsChoice, .start = 1},
    // The grouping keeps its 0 until a page that shows it is entered.
    OptionBinding{.array = "OutUnits",
                  .field = &Globals::OutUnitsChoice,
                  .start = 1,
                  .storedAtLoad = false,
                  .captions = kRoundingNote},
};

// Convert reads and writes these texts in this order; OutputValue5 is also the result box, so
// ValueBoxes drops it.
constexpr std::array kTexts{
    TextOf<Texts>{"Input5", &Texts::Input5},
    TextOf<Texts>{"CustomScale2", &Texts::CustomScale2},
    TextOf<Texts>{"OutputValue5", &Texts::OutputValue5},
};

// Enter in either box clicks BtnConvert5, which runs the same handler as a mouse click.
constexpr std::array<std::string_view, 2> kConvertOnEnter{"Input5", "CustomScale2"};

// CustomScale2 has no Empty step here, unlike Input5 and OutputValue5, so a typed custom ratio
// survives leaving and re-entering the page.
constexpr std::array kEntry{
    Choose("ScaleUnits"), Choose("OutUnits"), DeselectSingles("FromScale"),
    Select("FromScale"),  Empty("Input5"),    Empty("OutputValue5"),
    Focus("Input5"),
};

// Clear empties only Input5; the result and the custom ratio keep their texts.
constexpr std::array kClear{Empty("Input5"), Focus("Input5")};

constexpr std::array<std::string_view, 1> kNotes{"NearestLength"};

}  // namespace

// The empty second argument to BindConvert gives ConnectConvert no focusAfter control, so it moves
// no focus. showsNothingWhenTiny lets WhyEmpty report a result that rounds to nothing.
constexpr PageDescriptor kScaleToFullSizePage{
    .name = "from-scale",
    .tabCaption = N_("Model RR Scale to 1:1"),
    .page = "FrameExtra",
    .holder = "FrameExtra",
    .holderArea = {},
    .common = {7440,
               360,
               N_("Clear Number"),
               kClearsEntry,
               {120, 1420, 1200, 375},
               6487,
               3420,
               "OutputValue5",
               {5400, 2640, 3255, 375},
               N_("Full-size result"),
               "Image9",
               7770,
               1440},
    .rows = kRows,
    .blocks = {&kUnits, kScaleGrids, &kGroupings},
    .notes = kNotes,
    .options = kOptions,
    // Unlike the other pages, Convert leaves the focus where it is here.
    .convert = BindConvert<kTexts, &ConvertScaleToFullSize>("BtnConvert5", ""),
    .convertOnEnter = kConvertOnEnter,
    .entry = kEntry,
    .clear = kClear,
    .showsNothingWhenTiny = true,
};

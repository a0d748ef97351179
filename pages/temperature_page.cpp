/*
 * Defines the Temperature page as constant data: the FromCorF pair of options inside Frame20 picks
 * the direction. Convert reads InputTemp, runs ConvertTemperature, writes OutputValue4 and then
 * focuses BtnClear(4). With no scale, unit or grouping blocks, the page's only options are its two
 * Option rows.
 */
#include <array>
#include <string_view>

#include "forms/page_rows.h"
#include "pages/arithmetic/temperature.h"
#include "pages/converter_pages.h"

namespace {

using namespace page_rows;
using Texts = TemperatureTexts;

// The two Option rows, with indexes 0 and 1, are all of FromCorF, so OptionIndexes gives {0, 1}
// for it. Label11 and Label10 are listed again in kNotes.
constexpr std::array kRows{
    Photograph("Image8", "Frame19", ":/pictures/thermometer.svg", {3360, 1560, 855, 2175}, false,
               false),
    Naming(Prompt("Label7", "Frame19", N_("Convert this number"), {240, 240, 1200, 525}),
           "InputTemp"),
    InputBox("InputTemp", "Frame19", {240, 840, 1200, 375}, N_("Temperature")),
    PageFrame("Frame20", "Frame19", N_("From"), {2370, 240, 2835, 1215}),
    Option("FromCorF", 0, "Frame20", N_("Celsius to Fahrenheit"), {120, 360, 2655, 255}, false,
           kLargeSans),
    Option("FromCorF", 1, "Frame20", N_("Fahrenheit to Celsius"), {120, 720, 2655, 255}, false,
           kLargeSans),
    Label("Label11", "Frame19",
          N_("Note: Celsius is the standard metric unit of temperature. It has replaced - and is "
             "exactly equivalent to - the Centigrade designation"),
          {360, 2340, 2700, 1250}, kArial),
    CentredLabel("Label10", "Frame19", N_("to nearest 0.1 degree"), {5880, 1200, 2895, 255}),
};

// The shown result belongs to the other direction; the typed number stays.
constexpr std::array kOptions{
    OptionBinding{.array = "FromCorF",
                  .field = &Globals::FromCorFChoice,
                  .clearsResult = "OutputValue4",
                  .legend = "Frame20"},
};

// OutputValue4 is also the page's result box, so ValueBoxes gives InputTemp alone.
constexpr std::array kTexts{
    TextOf<Texts>{"InputTemp", &Texts::InputTemp},
    TextOf<Texts>{"OutputValue4", &Texts::OutputValue4},
};

// Only InputTemp converts on Enter.
constexpr std::array<std::string_view, 1> kConvertOnEnter{"InputTemp"};

// The direction is chosen before the boxes are emptied and InputTemp takes the focus.
constexpr std::array kEntry{
    Choose("FromCorF"),
    Empty("InputTemp"),
    Empty("OutputValue4"),
    Focus("InputTemp"),
};

// Clear empties the typed number but leaves OutputValue4.
constexpr std::array kClear{Empty("InputTemp"), Focus("InputTemp")};

// The two labels that are notes rather than inputs: the Celsius remark and the rounding line.
constexpr std::array<std::string_view, 2> kNotes{"Label11", "Label10"};

}  // namespace

// The page's controls sit in Frame19, which covers the page.
constexpr PageDescriptor kTemperaturePage{
    .name = "temperature",
    .tabCaption = N_("Temperature"),
    .page = "FrameExtra1",
    .holder = "Frame19",
    .holderArea = {0, 0, 8595, 3945},
    .common = {6720,
               240,
               N_("Clear Number"),
               kClearsEntry,
               {240, 1515, 1200, 375},
               6720,
               3210,
               "OutputValue4",
               {6120, 720, 2400, 375},
               N_("Temperature result"),
               "Image7",
               7065,
               2400},
    .rows = kRows,
    .blocks = {},
    .notes = kNotes,
    .options = kOptions,
    .convert = BindConvert<kTexts, &ConvertTemperature>("BtnConvert4", "BtnClear(4)"),
    .convertOnEnter = kConvertOnEnter,
    .entry = kEntry,
    .clear = kClear,
};

/*
 * Describes the Metric to Feet and Inches page as constant data. One metric length is typed in
 * InputValue. Option arrays choose its unit, whether the result is feet and inches or inches
 * alone, and the inch fraction it rounds to. ConvertMetricToFeetInches turns these into
 * OutputValue. All three option arrays are plain rows, and each has a legend naming it.
 */
#include <array>
#include <string_view>

#include "forms/page_rows.h"
#include "pages/arithmetic/metric_to_feet_inches.h"
#include "pages/converter_pages.h"

namespace {

using namespace page_rows;
using Texts = MetricToFeetInchesTexts;

// The feet-or-inches pair sits in the plain Frame3 around the bold "or". The five ConvertTo
// options share one x position and step 360 down, with Index 0 for 1/2 inch through Index 4 for
// 1/32 inch.
constexpr std::array kRows{
    Photograph("Image2", "Frame4", ":/pictures/track_car.svg", {120, 1995, 2535, 1605}, true, true),
    Naming(Prompt("Label3", "Frame4", N_("Convert this number"), {120, 240, 1200, 525}),
           "InputValue"),
    InputBox("InputValue", "Frame4", {120, 840, 1200, 375}, N_("Metric length")),
    PageFrame("Frame1", "Frame4", N_(" From:"), {1560, 360, 1095, 1560}),
    Option("ConvertFrom", 0, "Frame1", N_("meters"), {120, 360, 830, 300}),
    Option("ConvertFrom", 1, "Frame1", N_("cm"), {120, 720, 830, 300}),
    Option("ConvertFrom", 2, "Frame1", N_("mm"), {120, 1080, 830, 300}),
    PageFrame("Frame2", "Frame4", N_("To:"), {2895, 360, 3135, 3240}),
    PlainFrame("Frame3", "Frame2", {240, 360, 2775, 375}),
    Option("FeetInches", 0, "Frame3", N_("feet + inches"), {0, 0, 1300, 300}),
    Label("Label1", "Frame3", N_("or"), {1320, 10, 255, 300}, kLargeSansBold),
    Option("FeetInches", 1, "Frame3", N_(" inches"), {1800, 0, 900, 300}),
    CentredLabel("Label2", "Frame2", N_("to nearest"), {120, 840, 2895, 300}, kLargeSansBold),
    Option("ConvertTo", 0, "Frame2", N_("1/2 inch"), {1080, 1320, 1100, 300}),
    Option("ConvertTo", 1, "Frame2", N_("1/4 inch"), {1080, 1680, 1100, 300}),
    Option("ConvertTo", 2, "Frame2", N_("1/8 inch"), {1080, 2040, 1100, 300}),
    Option("ConvertTo", 3, "Frame2", N_("1/16 inch"), {1080, 2400, 1100, 300}),
    Option("ConvertTo", 4, "Frame2", N_("1/32 inch"), {1080, 2760, 1100, 300}),
};

// By Index, ConvertFrom starts at cm, ConvertTo at 1/8 inch and FeetInches at inches alone.
// FeetInches takes the To: frame as its legend, the same frame that holds the rounding options.
constexpr std::array kOptions{
    OptionBinding{.array = "ConvertFrom",
                  .field = &Globals::ConvertFromChoice,
                  .start = 1,
                  .legend = "Frame1"},
    OptionBinding{
        .array = "ConvertTo", .field = &Globals::ConvertToChoice, .start = 2, .legend = "Label2"},
    OptionBinding{
        .array = "FeetInches", .field = &Globals::FeetInchesChoice, .start = 1, .legend = "Frame2"},
};

// These are read before the arithmetic and written back after it, in this order.
constexpr std::array kTexts{
    TextOf<Texts>{"InputValue", &Texts::InputValue},
    TextOf<Texts>{"OutputValue", &Texts::OutputValue},
};

// Only the metric input box converts on Enter.
constexpr std::array<std::string_view, 1> kConvertOnEnter{"InputValue"};

// Entering the page applies all three choices and empties both the input and the result.
constexpr std::array kEntry{
    Choose("ConvertFrom"), Choose("FeetInches"), Choose("ConvertTo"),
    Empty("InputValue"),   Empty("OutputValue"), Focus("InputValue"),
};

// Clear leaves the result and all three choices as they are.
constexpr std::array kClear{Empty("InputValue"), Focus("InputValue")};

}  // namespace

// The 0 in BtnClear(0) matches kMetricToFeetInchesTab.
constexpr PageDescriptor kMetricToFeetInchesPage{
    .name = "metric",
    .tabCaption = N_("Metric to Feet and Inches"),
    .page = "Frame4",
    .holder = "Frame4",
    .holderArea = {},
    .common = {6855,
               360,
               N_("Clear Number"),
               kClearsEntry,
               {120, 1515, 1200, 375},
               6855,
               3210,
               "OutputValue",
               {6255, 840, 2400, 375},
               N_("Feet and inches result"),
               "Image1",
               7200,
               2400},
    .rows = kRows,
    .blocks = {},
    .options = kOptions,
    // After Convert the next key press can clear the entry.
    .convert = BindConvert<kTexts, &ConvertMetricToFeetInches>("BtnConvert", "BtnClear(0)"),
    .convertOnEnter = kConvertOnEnter,
    .entry = kEntry,
    .clear = kClear,
};

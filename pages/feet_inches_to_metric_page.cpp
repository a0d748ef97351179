/*
 * Describes the Feet and Inches to Metric page as constant data: its controls, two option arrays,
 * the texts Convert exchanges with ConvertFeetInchesToMetric, and the steps run on entering the
 * page and on Clear. Feet, inches and a fraction list feed one metric result box, whose unit and
 * rounding come from the option arrays. The descriptor is listed in kConverterPages at
 * kFeetInchesToMetricTab.
 */
#include <array>
#include <string_view>

#include "forms/page_rows.h"
#include "pages/arithmetic/feet_inches_to_metric.h"
#include "pages/converter_pages.h"

namespace {

using namespace page_rows;
using Texts = FeetInchesToMetricTexts;

// Each Naming pairs a caption with the box or list it names. The Option numbers are each array's
// Index values.
constexpr std::array kRows{
    Photograph("Image3", "Frame5", ":/pictures/track_car.svg", {6140, 1560, 2400, 1500}, true,
               true),
    PageFrame("Frame6", "Frame5", N_("Convert From:"), {240, 240, 2535, 1315}),
    InputBox("InputFeet", "Frame6", {120, 360, 600, 315}, N_("Feet")),
    Naming(CentredLabel("Label13", "Frame6", N_("Feet"), {120, 720, 600, 255}), "InputFeet"),
    InputBox("InputInches", "Frame6", {840, 360, 600, 315}, N_("Inches")),
    Naming(CentredLabel("Label8", "Frame6", N_("Inches"), {840, 720, 615, 255}), "InputInches"),
    // Wide enough for "(none)" to show whole, centred over its label.
    DropDownList("InputFraction", "Frame6", {1530, 360, 915, 315}, N_("Fractional inches")),
    Naming(CentredLabel("Label9", "Frame6", N_("Fractional Inches"), {1597, 720, 780, 480}),
           "InputFraction"),
    PageFrame("Frame7", "Frame5", N_("To:"), {3120, 240, 2655, 3360}),
    PlainFrame("Frame8", "Frame7", {120, 240, 1605, 1215}),
    Option("ConvertTo2", 0, "Frame8", N_("meters"), {120, 120, 1100, 300}, false, kLargeSans),
    Option("ConvertTo2", 1, "Frame8", N_("cm"), {120, 480, 1575, 300}, false, kLargeSans),
    Option("ConvertTo2", 2, "Frame8", N_("mm"), {120, 840, 1455, 300}, false, kLargeSans),
    CentredLabel("Label4", "Frame7", N_("to nearest"), {135, 1700, 2385, 255}, kLargeSansBold),
    PlainFrame("Frame9", "Frame7", {120, 1920, 2415, 1335}),
    Option("RoundSelect", 0, "Frame9", N_("whole number"), {120, 240, 1815, 255}, false,
           kLargeSans),
    Option("RoundSelect", 1, "Frame9", N_("two decimal places"), {120, 600, 2655, 255}, false,
           kLargeSans),
    Option("RoundSelect", 2, "Frame9", N_("four decimal places"), {120, 960, 2535, 255}, false,
           kLargeSans),
};

// start is an Index into the arrays above: 1 is cm for ConvertTo2 and "two decimal places" for
// RoundSelect.
constexpr std::array kOptions{
    OptionBinding{
        .array = "ConvertTo2", .field = &Globals::ConvertTo2Choice, .start = 1, .legend = "Frame7"},
    OptionBinding{.array = "RoundSelect",
                  .field = &Globals::RoundSelectChoice,
                  .start = 1,
                  .legend = "Label4"},
};

// Convert reads these texts by position and writes them back by position. The list entry is only
// read, so the chosen fraction stays selected.
constexpr std::array kTexts{
    TextOf<Texts>{"InputFeet", &Texts::InputFeet},
    TextOf<Texts>{"InputInches", &Texts::InputInches},
    TextOf<Texts>{"InputFraction", &Texts::InputFraction, TextSource::ListEntry},
    TextOf<Texts>{"OutputValue2", &Texts::OutputValue2},
};

// Enter converts only from the two number boxes, not from the fraction list.
constexpr std::array<std::string_view, 2> kConvertOnEnter{"InputFeet", "InputInches"};

// Entering the page applies both option choices, empties the inputs and the result, and sets the
// list to show no fraction.
constexpr std::array kEntry{
    Choose("ConvertTo2"), Choose("RoundSelect"), Empty("InputFeet"),
    Empty("InputInches"), Empty("OutputValue2"), ShowNoFraction("InputFraction"),
    Focus("InputFeet"),
};

// Unlike entry, Clear leaves the result and both option choices as they are.
constexpr std::array kClear{Empty("InputFeet"), Empty("InputInches"),
                            ShowNoFraction("InputFraction"), Focus("InputFeet")};

}  // namespace

// The 1 in BtnClear(1) matches kFeetInchesToMetricTab. blocks stays empty because every control of
// this page is a row.
constexpr PageDescriptor kFeetInchesToMetricPage{
    .name = "feet-inches",
    .tabCaption = N_("Feet and Inches to Metric"),
    .page = "Frame5",
    .holder = "Frame5",
    .holderArea = {},
    .common = {6740,
               300,
               N_("Clear"),
               N_("Clears the above entries"),
               {907, 1660, 1200, 375},
               6740,
               3330,
               "OutputValue2",
               {6140, 900, 2400, 375},
               N_("Metric result"),
               "Image4",
               1237,
               3000},
    .rows = kRows,
    .blocks = {},
    .options = kOptions,
    .convert = BindConvert<kTexts, &ConvertFeetInchesToMetric>("BtnConvert2", "BtnClear(1)"),
    .convertOnEnter = kConvertOnEnter,
    .entry = kEntry,
    .clear = kClear,
};

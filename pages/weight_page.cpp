/*
 * Defines the Weight page as constant data: the Mass options choose a direction and relabel the
 * two input boxes and the rounding note. Convert reads LargeMass and SmallMass, runs
 * ConvertWeight, writes OutputValue6 and then focuses BtnClear(5). A click on Mass also empties
 * OutputValue6, because the shown result belongs to the other direction.
 */
#include <array>
#include <string_view>

#include "forms/page_rows.h"
#include "pages/arithmetic/weight.h"
#include "pages/converter_pages.h"

namespace {

using namespace page_rows;
using Texts = WeightTexts;

// LargeMass and SmallMass each get a naming label whose first caption is for pounds and ounces;
// the kUnitLabels rules rewrite those captions.
constexpr std::array kRows{
    Photograph("Image11", "Frame22", ":/pictures/balance.svg", {3045, 1560, 1785, 2265}, false,
               true),
    Prompt("Label12", "Frame22", N_("Convert"), {300, 240, 1200, 285}),
    InputBox("LargeMass", "Frame22", {240, 600, 600, 375}, N_("Pounds or kilograms")),
    Naming(CentredLabel("PoundsKilograms", "Frame22", N_("Pounds"), {165, 1005, 735, 255}),
           "LargeMass"),
    InputBox("SmallMass", "Frame22", {960, 600, 600, 375}, N_("Ounces or grams")),
    Naming(CentredLabel("OuncesGrams", "Frame22", N_("Ounces"), {960, 1005, 615, 255}),
           "SmallMass"),
    PageFrame("Frame34", "Frame22", N_("From:"), {1800, 240, 4215, 1215}),
    Option("Mass", 0, "Frame34", N_("Pounds/Ounces to Kilograms/Grams"), {240, 360, 3735, 255},
           false, kLargeSans),
    Option("Mass", 1, "Frame34", N_("Kilograms/Grams to Pounds/Ounces"), {240, 720, 3735, 255},
           false, kLargeSans),
    CentredLabel("NearestMass", "Frame22", N_("to nearest 0.1 gram"), {6240, 1200, 2415, 255}),
};

// Each rule asks WeightLabelsFor for the newly stored choice and takes one field, so the three
// captions always come from the same choice. ConnectOptions applies them in this order on every
// Mass click.
constexpr std::array kUnitLabels{
    CaptionRule{"PoundsKilograms",
                [](Choice mass) { return WeightLabelsFor(mass).PoundsKilograms; }},
    CaptionRule{"OuncesGrams", [](Choice mass) { return WeightLabelsFor(mass).OuncesGrams; }},
    CaptionRule{"NearestMass", [](Choice mass) { return WeightLabelsFor(mass).NearestMass; }},
};

// The typed numbers stay and are read in the new units at the next Convert.
constexpr std::array kOptions{
    OptionBinding{.array = "Mass",
                  .field = &Globals::MassChoice,
                  .captions = kUnitLabels,
                  .clearsResult = "OutputValue6",
                  .legend = "Frame34"},
};

// ValueBoxes keeps both mass boxes and drops OutputValue6, so WhyEmpty checks both. A typed value
// of 1e300 in either box makes it report the result as beyond the range.
constexpr std::array kTexts{
    TextOf<Texts>{"LargeMass", &Texts::LargeMass},
    TextOf<Texts>{"SmallMass", &Texts::SmallMass},
    TextOf<Texts>{"OutputValue6", &Texts::OutputValue6},
};

// Enter in either mass box clicks BtnConvert6.
constexpr std::array<std::string_view, 2> kConvertOnEnter{"LargeMass", "SmallMass"};

// Mass is chosen first; then both inputs and the result are emptied, and the focus goes to the
// larger unit.
constexpr std::array kEntry{
    Choose("Mass"),        Empty("LargeMass"), Empty("SmallMass"),
    Empty("OutputValue6"), Focus("LargeMass"),
};

// Clear empties both typed numbers but leaves OutputValue6.
constexpr std::array kClear{Empty("LargeMass"), Empty("SmallMass"), Focus("LargeMass")};

constexpr std::array<std::string_view, 2> kNotes{"Label12", "NearestMass"};

}  // namespace

// showsNothingWhenTiny lets WhyEmpty report a result that rounds to nothing, for example a tiny
// mass below the gram rounding.
constexpr PageDescriptor kWeightPage{
    .name = "weight",
    .tabCaption = N_("Weight"),
    .page = "Frame22",
    .holder = "Frame22",
    .holderArea = {},
    .common = {6840,
               240,
               N_("Clear"),
               kClearsEntry,
               {300, 1560, 1200, 375},
               6840,
               3210,
               "OutputValue6",
               {6240, 720, 2400, 375},
               N_("Weight result"),
               "Image10",
               7200,
               2400},
    .rows = kRows,
    .blocks = {},
    .notes = kNotes,
    .options = kOptions,
    .convert = BindConvert<kTexts, &ConvertWeight>("BtnConvert6", "BtnClear(5)"),
    .convertOnEnter = kConvertOnEnter,
    .entry = kEntry,
    .clear = kClear,
    .showsNothingWhenTiny = true,
};

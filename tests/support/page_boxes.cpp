/*
 * Lists, for each of the seven converter pages numbered 0 to 6, which boxes Convert rewrites,
 * keeps or reads as custom ratios. It also gives the sizes of the option arrays, the fraction
 * list, the result box and where the focus goes afterwards. ConverterPageBoxes hands out the
 * table, and typedBoxes gathers the names of one page's typed boxes.
 */
#include "tests/support/page_boxes.h"

namespace {

// Fields follow the order of PageBoxes. Only page 1 has feet and inches boxes kept as typed, plus
// a fraction list. Page 3 leaves the focus where it was. Each custom box names its scale array and
// points at the Globals member that holds that array's choice.
const std::vector<PageBoxes> kPages{
    {0,
     "BtnConvert",
     {"InputValue"},
     {},
     {},
     {{"ConvertFrom", 3}, {"ConvertTo", 5}, {"FeetInches", 2}},
     {},
     "OutputValue",
     "BtnClear(0)"},
    {1,
     "BtnConvert2",
     {},
     {"InputFeet", "InputInches"},
     {},
     {{"ConvertTo2", 3}, {"RoundSelect", 3}},
     "InputFraction",
     "OutputValue2",
     "BtnClear(1)"},
    {2,
     "BtnConvert3",
     {"Input3"},
     {},
     {{"CustomScale", "ToScale", &Globals::ToScaleChoice}},
     {{"InUnits", 6}, {"ToScale", 12}, {"OutUnits2", 6}},
     {},
     "OutputValue3",
     "BtnClear(2)"},
    {3,
     "BtnConvert5",
     {"Input5"},
     {},
     {{"CustomScale2", "FromScale", &Globals::FromScaleChoice}},
     {{"ScaleUnits", 6}, {"FromScale", 12}, {"OutUnits", 6}},
     {},
     "OutputValue5",
     {}},
    {4, "BtnConvert4", {"InputTemp"}, {}, {}, {{"FromCorF", 2}}, {}, "OutputValue4", "BtnClear(4)"},
    {5,
     "BtnConvert6",
     {"LargeMass", "SmallMass"},
     {},
     {},
     {{"Mass", 2}},
     {},
     "OutputValue6",
     "BtnClear(5)"},
    {6,
     "BtnConvert7",
     {"Input6"},
     {},
     {{"CustomScaleFrom", "ConvertFromScale", &Globals::ConvertFromScaleChoice},
      {"CustomScaleTo", "ConvertToScale", &Globals::ConvertToScaleChoice}},
     {{"ScaleInUnits", 6}, {"ConvertFromScale", 12}, {"ConvertToScale", 12}},
     {},
     "OutputValue7",
     "BtnClear(6)"},
};

}  // namespace

std::vector<std::string_view> PageBoxes::typedBoxes() const {
    // Page 1 gives InputFeet and InputInches. Page 6 gives Input6, CustomScaleFrom and
    // CustomScaleTo.
    std::vector<std::string_view> boxes(rewritten);
    boxes.insert(boxes.end(), keptAsTyped.begin(), keptAsTyped.end());
    for (const CustomScaleBox& custom : customBoxes) {
        boxes.push_back(custom.box);
    }
    return boxes;
}

std::span<const PageBoxes> ConverterPageBoxes() {
    // The span views the static table, so it stays valid for the whole run.
    return kPages;
}

#include "main_window/form1_layout.h"

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "main_window/form1_grids.h"
#include "main_window/form1_rows.h"

namespace {

using namespace form1_rows;

constexpr int kClientWidth = 9135;
constexpr int kClientHeight = 4980;
constexpr Rect kTabControl{0, 0, 9135, 4995};
constexpr Rect kPageArea{45, 1035, 8655, 3915};
constexpr int kIconSize = 540;
constexpr int kButtonWidth = 1200;
constexpr int kButtonHeight = 375;

constexpr std::string_view kTabControlName = "vsIndexTab1";
constexpr std::string_view kTabCaptions =
    "Metric to Feet and Inches|Feet and Inches to Metric|1:1 to Model RR Scale|"
    "Model RR Scale to 1:1|Temperature|Weight|Scale to Another Scale";

constexpr std::string_view kTrackCar = ":/pictures/track_car.svg";
constexpr std::string_view kIcon = ":/icons/drubin-converter.svg";

// What every page has: its Convert, Clear and Exit buttons, its result box
// and the small icon. The Clear and Exit buttons take the page index.
struct PageCommon {
    std::string_view page;    // the tab's page container
    std::string_view holder;  // where the page's controls sit
    std::string_view convertButton;
    int convertLeft, convertTop;
    std::string_view clearCaption;
    std::string_view clearTooltip;
    Rect clear;
    int exitLeft, exitTop;
    std::string_view resultBox;
    Rect result;
    std::string_view icon;
    int iconLeft, iconTop;
};

constexpr std::string_view kClearsEntry = "Clears the above entry";

// The result boxes of pages 2 and 3 end at the page's right edge; drawn
// 3375 wide from 5400 they would be cut off by it.
// clang-format off
constexpr std::array<PageCommon, 7> kPages{{
    {"Frame4", "Frame4", "BtnConvert", 6855, 360,
     "Clear Number", kClearsEntry, {120, 1515, 1200, 375}, 6855, 3210,
     "OutputValue", {6255, 840, 2400, 375}, "Image1", 7200, 2400},
    {"Frame5", "Frame5", "BtnConvert2", 6740, 300,
     "Clear", "Clears the above entries", {907, 1660, 1200, 375}, 6740, 3330,
     "OutputValue2", {6140, 900, 2400, 375}, "Image4", 1237, 3000},
    {"Frame10", "Frame10", "BtnConvert3", 7440, 360,
     "Clear Number", kClearsEntry, {120, 1420, 1200, 375}, 6487, 3420,
     "OutputValue3", {5400, 2640, 3255, 375}, "Image6", 7770, 1440},
    {"FrameExtra", "FrameExtra", "BtnConvert5", 7440, 360,
     "Clear Number", kClearsEntry, {120, 1420, 1200, 375}, 6487, 3420,
     "OutputValue5", {5400, 2640, 3255, 375}, "Image9", 7770, 1440},
    {"FrameExtra1", "Frame19", "BtnConvert4", 6720, 240,
     "Clear Number", kClearsEntry, {240, 1515, 1200, 375}, 6720, 3210,
     "OutputValue4", {6120, 720, 2400, 375}, "Image7", 7065, 2400},
    {"Frame22", "Frame22", "BtnConvert6", 6840, 240,
     "Clear", kClearsEntry, {300, 1560, 1200, 375}, 6840, 3210,
     "OutputValue6", {6240, 720, 2400, 375}, "Image10", 7200, 2400},
    {"Frame23", "Frame23", "BtnConvert7", 6907, 200,
     "Clear", kClearsEntry, {80, 3330, 1060, 375}, 6907, 3330,
     "OutputValue7", {6435, 680, 2145, 375}, "Image13", 2370, 1080},
}};
// clang-format on

constexpr std::array kWindowRows{
    Menu("MnuFile", "&File"),
    MenuItem("MnuFileExit", "MnuFile", "E&xit"),
    Menu("MnuHelp", "&Help"),
    MenuItem("MnuHelpAbout", "MnuHelp", "&About this Drubin Converter..."),
    IndexTab(kTabControlName, kTabCaptions, kTabControl, kArial),
};

// "Metric to Feet and Inches"
constexpr std::array kPage0{
    Photograph("Image2", "Frame4", kTrackCar, {120, 1995, 2535, 1605}, true, true),
    Prompt("Label3", "Frame4", "Convert this number", {120, 240, 1200, 525}),
    InputBox("InputValue", "Frame4", {120, 840, 1200, 375}, "Metric length"),
    PageFrame("Frame1", "Frame4", " From:", {1560, 360, 1095, 1560}),
    Option("ConvertFrom", 0, "Frame1", "meters", {120, 360, 800, 300}),
    Option("ConvertFrom", 1, "Frame1", "cm", {120, 720, 800, 300}, true),
    Option("ConvertFrom", 2, "Frame1", "mm", {120, 1080, 800, 300}),
    PageFrame("Frame2", "Frame4", "To:", {2895, 360, 3135, 3240}),
    PlainFrame("Frame3", "Frame2", {240, 360, 2775, 375}),
    Option("FeetInches", 0, "Frame3", "feet + inches", {0, 0, 1300, 300}),
    Label("Label1", "Frame3", "or", {1320, 10, 255, 300}, kLargeSansBold),
    Option("FeetInches", 1, "Frame3", " inches", {1800, 0, 900, 300}, true),
    CentredLabel("Label2", "Frame2", "to nearest", {120, 840, 2895, 300}, kLargeSansBold),
    Option("ConvertTo", 0, "Frame2", "1/2 inch", {1080, 1320, 1100, 300}),
    Option("ConvertTo", 1, "Frame2", "1/4 inch", {1080, 1680, 1100, 300}),
    Option("ConvertTo", 2, "Frame2", "1/8 inch", {1080, 2040, 1100, 300}, true),
    Option("ConvertTo", 3, "Frame2", "1/16 inch", {1080, 2400, 1100, 300}),
    Option("ConvertTo", 4, "Frame2", "1/32 inch", {1080, 2760, 1100, 300}),
};

// "Feet and Inches to Metric"
constexpr std::array kPage1{
    Photograph("Image3", "Frame5", kTrackCar, {6140, 1560, 2400, 1500}, true, true),
    PageFrame("Frame6", "Frame5", "Convert From:", {240, 240, 2535, 1315}),
    InputBox("InputFeet", "Frame6", {120, 360, 600, 315}, "Feet"),
    CentredLabel("Label13", "Frame6", "Feet", {120, 720, 600, 255}),
    InputBox("InputInches", "Frame6", {840, 360, 600, 315}, "Inches"),
    CentredLabel("Label8", "Frame6", "Inches", {840, 720, 615, 255}),
    DropDownList("InputFraction", "Frame6", {1560, 360, 855, 315}, "Fractional inches"),
    CentredLabel("Label9", "Frame6", "Fractional Inches", {1627, 720, 720, 480}),
    PageFrame("Frame7", "Frame5", "To:", {3120, 240, 2655, 3360}),
    PlainFrame("Frame8", "Frame7", {120, 240, 1605, 1215}),
    Option("ConvertTo2", 0, "Frame8", "meters", {120, 120, 1100, 300}, false, kLargeSans),
    Option("ConvertTo2", 1, "Frame8", "cm", {120, 480, 1575, 300}, true, kLargeSans),
    Option("ConvertTo2", 2, "Frame8", "mm", {120, 840, 1455, 300}, false, kLargeSans),
    CentredLabel("Label4", "Frame7", "to nearest", {135, 1700, 2385, 255}, kLargeSansBold),
    PlainFrame("Frame9", "Frame7", {120, 1920, 2415, 1335}),
    Option("RoundSelect", 0, "Frame9", "whole number", {120, 240, 1815, 255}, false, kLargeSans),
    Option("RoundSelect", 1, "Frame9", "two decimal places", {120, 600, 2655, 255}, true,
           kLargeSans),
    Option("RoundSelect", 2, "Frame9", "four decimal places", {120, 960, 2535, 255}, false,
           kLargeSans),
};

// "1:1 to Model RR Scale"; the unit column, the scale grid and the grouping
// column come from the tables of form1_grids.
constexpr std::array kPage2{
    Photograph("Image5", "Frame10", ":/pictures/steam_train.svg", {380, 2590, 1935, 1265}, true,
               true),
    Prompt("Label5", "Frame10", "Convert this number", {120, 220, 1200, 525}),
    InputBox("Input3", "Frame10", {120, 820, 1200, 375}, "Full-size length"),
    CentredLabel("NearestLength2", "Frame10", "to nearest 1/32 inch", {5700, 3075, 2775, 255}),
};

// "Model RR Scale to 1:1"
constexpr std::array kPage3{
    Photograph("Image12", "FrameExtra", ":/pictures/locomotive_water_tank.svg",
               {420, 2600, 1835, 1245}, true, true),
    Prompt("Label6", "FrameExtra", "Convert this number", {120, 220, 1200, 525}),
    InputBox("Input5", "FrameExtra", {120, 840, 1200, 375}, "Model length"),
    CentredLabel("NearestLength", "FrameExtra", "to nearest 1/32 inch", {5760, 3075, 2655, 210}),
};

// "Temperature": the page's controls sit in Frame19, which covers the page.
constexpr ControlSpec kTemperatureHolder = PlainFrame("Frame19", "FrameExtra1", {0, 0, 8595, 3945});

constexpr std::array kPage4{
    Photograph("Image8", "Frame19", ":/pictures/thermometer.svg", {3360, 1560, 855, 2175}, false,
               false),
    Prompt("Label7", "Frame19", "Convert this number", {240, 240, 1200, 525}),
    InputBox("InputTemp", "Frame19", {240, 840, 1200, 375}, "Temperature"),
    PageFrame("Frame20", "Frame19", "From", {2370, 240, 2835, 1215}),
    Option("FromCorF", 0, "Frame20", "Celsius to Fahrenheit", {120, 360, 2655, 255}, true,
           kLargeSans),
    Option("FromCorF", 1, "Frame20", "Fahrenheit to Celsius", {120, 720, 2655, 255}, false,
           kLargeSans),
    Label("Label11", "Frame19",
          "Note: Celsius is the standard metric unit of temperature. It has replaced - and is "
          "exactly equivalent to - the Centigrade designation",
          {360, 2340, 2700, 1250}, kArial),
    CentredLabel("Label10", "Frame19", "to nearest 0.1 degree", {5880, 1200, 2895, 255}),
};

// "Weight"
constexpr std::array kPage5{
    Photograph("Image11", "Frame22", ":/pictures/balance.svg", {3045, 1560, 1785, 2265}, false,
               true),
    Prompt("Label12", "Frame22", "Convert", {300, 240, 1200, 285}),
    InputBox("LargeMass", "Frame22", {240, 600, 600, 375}, "Pounds or kilograms"),
    CentredLabel("PoundsKilograms", "Frame22", "Pounds", {165, 1005, 735, 255}),
    InputBox("SmallMass", "Frame22", {960, 600, 600, 375}, "Ounces or grams"),
    CentredLabel("OuncesGrams", "Frame22", "Ounces", {960, 1005, 615, 255}),
    PageFrame("Frame34", "Frame22", "From:", {1800, 240, 4215, 1215}),
    Option("Mass", 0, "Frame34", "Pounds/Ounces to Kilograms/Grams", {240, 360, 3735, 255}, true,
           kLargeSans),
    Option("Mass", 1, "Frame34", "Kilograms/Grams to Pounds/Ounces", {240, 720, 3735, 255}, false,
           kLargeSans),
    CentredLabel("NearestMass", "Frame22", "to nearest 0.1 gram", {6240, 1200, 2415, 255}),
};

// "Scale to Another Scale"
constexpr std::array kPage6{
    Photograph("Image15", "Frame23", ":/pictures/small_and_large_locomotive.svg",
               {6420, 1620, 2190, 1455}, false, true),
    Prompt("Label14", "Frame23", "Convert this number", {80, 120, 1060, 525}),
    InputBox("Input6", "Frame23", {80, 680, 1060, 375}, "Model length"),
    CentredLabel("NearestScaleUnits", "Frame23", "to nearest 1/32 inch", {6615, 1200, 1785, 255}),
};

constexpr std::array<std::span<const ControlSpec>, 7> kOneOffRows{kPage0, kPage1, kPage2, kPage3,
                                                                  kPage4, kPage5, kPage6};

ControlSpec Icon(const PageCommon& common) {
    return Photograph(common.icon, common.holder, kIcon,
                      {common.iconLeft, common.iconTop, kIconSize, kIconSize}, true, true);
}

void AppendCommonControls(std::vector<ControlSpec>& rows, int page) {
    const PageCommon& common = kPages[page];
    rows.push_back(Button(common.convertButton, -1, common.holder, "Convert",
                          {common.convertLeft, common.convertTop, kButtonWidth, kButtonHeight},
                          "Press to perform the conversion"));
    rows.push_back(ResultBox(common.resultBox, common.holder, common.result));
    rows.push_back(Button("BtnClear", page, common.holder, common.clearCaption, common.clear,
                          common.clearTooltip));
    rows.push_back(Button("BtnExit", page, common.holder, "Exit",
                          {common.exitLeft, common.exitTop, kButtonWidth, kButtonHeight},
                          "Ends this program"));
}

std::vector<ControlSpec> BuildRows() {
    std::vector<ControlSpec> rows(kWindowRows.begin(), kWindowRows.end());
    for (int page = 0; page < static_cast<int>(kPages.size()); ++page) {
        rows.push_back(TabPage(kPages[page].page, page, kTabControlName, kPageArea));
    }
    rows.push_back(kTemperatureHolder);
    // Row order is the order of creation: within a page the pictures come
    // first, so that they lie beneath, and the Tab key visits the input box,
    // the options, then Convert, the result, Clear and Exit.
    for (int page = 0; page < static_cast<int>(kPages.size()); ++page) {
        rows.push_back(Icon(kPages[page]));
        rows.insert(rows.end(), kOneOffRows[page].begin(), kOneOffRows[page].end());
        AppendOptionBlocks(rows, kPages[page].holder);
        AppendCommonControls(rows, page);
    }
    return rows;
}

platform::WindowSpec BuildSpec() {
    static const std::vector<ControlSpec> rows = BuildRows();
    platform::WindowSpec spec;
    spec.name = "Form1";
    spec.caption = "Drubin Converter";
    spec.clientWidth = kClientWidth;
    spec.clientHeight = kClientHeight;
    spec.controls = rows;
    return spec;
}

}  // namespace

const platform::WindowSpec& Form1Layout() {
    static const platform::WindowSpec spec = BuildSpec();
    return spec;
}

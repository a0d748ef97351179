#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "tests/cases/scale_choices.h"
#include "tests/pages/page_test.h"
#include "tests/support/row_name.h"

namespace {

struct EnterRow : NamedRow {
    int page;
    std::vector<std::pair<const char*, int>> clicks;
    std::vector<std::pair<const char*, const char*>> typed;
    const char* enterIn;
    const char* result;
    const char* expected;
    const char* focusAfter;
};

const std::vector<EnterRow> kEnterRows{
    {"InputFeet",
     1,
     {},
     {{"InputFeet", "5"}, {"InputInches", "6"}},
     "InputFeet",
     "OutputValue2",
     "167.64 centimeters",
     "BtnClear(1)"},
    {"InputInches",
     1,
     {},
     {{"InputFeet", "5"}, {"InputInches", "6"}},
     "InputInches",
     "OutputValue2",
     "167.64 centimeters",
     "BtnClear(1)"},
    {"Input3",
     2,
     {{"ToScale", kHO}},
     {{"Input3", "40"}},
     "Input3",
     "OutputValue3",
     "5 and 1/2 inches",
     "BtnClear(2)"},
    {"CustomScale",
     2,
     {{"ToScale", kCustom}},
     {{"Input3", "40"}, {"CustomScale", "87.1"}},
     "CustomScale",
     "OutputValue3",
     "5 and 1/2 inches",
     "BtnClear(2)"},
    {"Input5",
     3,
     {{"ScaleUnits", kInches}, {"FromScale", kHO}},
     {{"Input5", "5.5"}},
     "Input5",
     "OutputValue5",
     "39 feet 11 and 1/16 inches",
     "Input5"},
    {"CustomScale2",
     3,
     {{"ScaleUnits", kInches}, {"FromScale", kCustom}},
     {{"Input5", "3.5"}, {"CustomScale2", "100"}},
     "CustomScale2",
     "OutputValue5",
     "29 feet 2 inches",
     "CustomScale2"},
    {"InputTemp",
     4,
     {},
     {{"InputTemp", "100"}},
     "InputTemp",
     "OutputValue4",
     "212 degrees F",
     "BtnClear(4)"},
    {"LargeMass",
     5,
     {},
     {{"LargeMass", "10"}, {"SmallMass", "0"}},
     "LargeMass",
     "OutputValue6",
     "4 kilograms 535.9 grams",
     "BtnClear(5)"},
    {"SmallMass",
     5,
     {},
     {{"LargeMass", "10"}, {"SmallMass", "0"}},
     "SmallMass",
     "OutputValue6",
     "4 kilograms 535.9 grams",
     "BtnClear(5)"},
    {"Input6",
     6,
     {{"ScaleInUnits", kInches}, {"ConvertFromScale", kHO}, {"ConvertToScale", kN}},
     {{"Input6", "10"}},
     "Input6",
     "OutputValue7",
     "5 & 7/16 in ",
     "BtnClear(6)"},
    {"CustomScaleFrom",
     6,
     {{"ScaleInUnits", kInches}, {"ConvertFromScale", kCustom}, {"ConvertToScale", kN}},
     {{"Input6", "10"}, {"CustomScaleFrom", "87.1"}},
     "CustomScaleFrom",
     "OutputValue7",
     "5 & 7/16 in ",
     "BtnClear(6)"},
    {"CustomScaleTo",
     6,
     {{"ScaleInUnits", kInches}, {"ConvertFromScale", kHO}, {"ConvertToScale", kCustom}},
     {{"Input6", "3"}, {"CustomScaleTo", "48"}},
     "CustomScaleTo",
     "OutputValue7",
     "5 & 7/16 in ",
     "BtnClear(6)"},
};

using EnterConverts = PageRowTest<EnterRow>;

TEST_P(EnterConverts, EnterInTheBoxPressesConvert) {
    const EnterRow& row = GetParam();
    Open(row.page);
    for (const auto& [array, index] : row.clicks) {
        ClickOption(array, index);
    }
    for (const auto& [box, text] : row.typed) {
        Type(box, text);
    }
    PressEnterIn(row.enterIn);
    EXPECT_EQ(Text(row.result), QString(row.expected));
    EXPECT_EQ(FocusName(), QString(row.focusAfter));
}

INSTANTIATE_TEST_SUITE_P(Form1, EnterConverts, ::testing::ValuesIn(kEnterRows), RowName());

}  // namespace

/*
 * Tests of what the full-size-to-scale, scale-to-full-size and scale-to-scale pages share. One set
 * checks that a click on any scale option leaves one scale selected, stores it and moves the
 * focus. Another checks that the rounding note captions change on option clicks but not on
 * Convert, and that input unit clicks are stored without touching the result. The last set covers
 * the unit and grouping choices held in the shared state, which page entry sets back to feet, so a
 * metric choice made on one page does not reach another.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <string>

#include "engine/scale_tables.h"
#include "tests/cases/scale_choices.h"
#include "tests/pages/page_test.h"
#include "tests/support/row_name.h"

// What the three scale pages share: the scale option handler, the rounding
// notes, and the unit and grouping choices that pages 2, 3 and 6 hold in common.
namespace {

// The name comes first, in the base, followed by the page, the option array, the Globals member it
// is stored in, and the two boxes that can take the focus.
struct ScaleArray : NamedRow {
    int page;
    const char* array;
    Choice Globals::*field;
    const char* customBox;
    const char* inputBox;
};

// The scale-to-scale page has two scale arrays, and both send the focus to Input6 unless the
// custom member is clicked.
const ScaleArray kScaleArrays[] = {
    {"ToScale", kFullSizeToScale, "ToScale", &Globals::ToScaleChoice, "CustomScale", "Input3"},
    {"FromScale", kScaleToFullSize, "FromScale", &Globals::FromScaleChoice, "CustomScale2",
     "Input5"},
    {"ConvertFromScale", kScaleToScale, "ConvertFromScale", &Globals::ConvertFromScaleChoice,
     "CustomScaleFrom", "Input6"},
    {"ConvertToScale", kScaleToScale, "ConvertToScale", &Globals::ConvertToScaleChoice,
     "CustomScaleTo", "Input6"},
};

using ScaleOptionClick = PageRowTest<ScaleArray>;

// Each family frame keeps only its own options exclusive; whatever was
// selected before, in whichever frame, the click leaves exactly one scale.
TEST_P(ScaleOptionClick, KeepsOneScaleSelectedAndFocusesWhereTheUserTypesNext) {
    const ScaleArray& scale = GetParam();
    Open(scale.page);
    // Each starting selection is clicked first, then every member from 0 to the custom index,
    // including the starting one itself, so that clicking an already selected member is covered
    // too.
    const int kBefore[] = {k22_5, kCustom, kZ, k32};
    for (const int before : kBefore) {
        for (int index = 0; index <= kCustomScaleIndex; ++index) {
            SCOPED_TRACE("from " + std::to_string(before) + " to " + std::to_string(index));
            ClickOption(scale.array, before);
            ClickOption(scale.array, index);
            EXPECT_EQ(SelectedScaleCount(scale.array), 1);
            EXPECT_TRUE(IsSelected(scale.array, index));
            EXPECT_EQ(state.*scale.field, index);
            // Only the custom member puts the focus in the custom ratio box; every other scale
            // sends it to the page's input box.
            EXPECT_EQ(FocusName(), index == kCustomScaleIndex ? scale.customBox : scale.inputBox);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Form1, ScaleOptionClick, ::testing::ValuesIn(kScaleArrays), RowName());

// An option array whose clicks rewrite a rounding note label, and the Convert button that must
// leave that label alone.
struct RoundingNote : NamedRow {
    int page;
    const char* array;
    Choice Globals::*field;
    const char* label;
    const char* convertButton;
};

// The two grouping arrays store into the same OutUnitsChoice, while the scale-to-scale page's note
// follows ScaleInUnits, stored in InUnitsChoice.
const RoundingNote kRoundingNotes[] = {
    {"FullSizeToScaleGrouping", kFullSizeToScale, "OutUnits2", &Globals::OutUnitsChoice,
     "NearestLength2", "BtnConvert3"},
    {"ScaleToFullSizeGrouping", kScaleToFullSize, "OutUnits", &Globals::OutUnitsChoice,
     "NearestLength", "BtnConvert5"},
    {"ScaleToScaleInputUnit", kScaleToScale, "ScaleInUnits", &Globals::InUnitsChoice,
     "NearestScaleUnits", "BtnConvert7"},
};

using RoundingNoteCaption = PageRowTest<RoundingNote>;

constexpr const char* kThirtySecondNote = "to nearest 1/32 inch";
constexpr const char* kMillimeterNote = "to nearest millimeter";

TEST_P(RoundingNoteCaption, FollowsTheClickedOption) {
    const RoundingNote& note = GetParam();
    Open(note.page);
    const int kClicks[] = {kMmOut, kMilesFeetInches, kMetersCmMm, kInchesOut,
                           kCmMm,  kFeetInchesOut};
    for (const int index : kClicks) {
        SCOPED_TRACE(index);
        ClickOption(note.array, index);
        EXPECT_EQ(state.*note.field, index);
        // An index at or above kMetersCmMm expects the millimeter note; any lower index expects
        // the 1/32 inch note.
        EXPECT_EQ(Caption(note.label), index >= kMetersCmMm ? kMillimeterNote : kThirtySecondNote);
    }
}

// Only a click rewrites the note: a Convert that works in other units, as
// another page left the shared choice, keeps it.
TEST_P(RoundingNoteCaption, ConvertLeavesIt) {
    const RoundingNote& note = GetParam();
    Open(note.page);
    ClickOption(note.array, kMmOut);
    // The stored choice is set straight in the state to the other family of units, as another page
    // can leave it. The caption must still match the last click.
    state.*note.field = kFeetInchesOut;
    ClickButton(note.convertButton);
    EXPECT_EQ(Caption(note.label), kMillimeterNote);
    ClickOption(note.array, kInchesOut);
    state.*note.field = kMmOut;
    ClickButton(note.convertButton);
    EXPECT_EQ(Caption(note.label), kThirtySecondNote);
}

INSTANTIATE_TEST_SUITE_P(Form1, RoundingNoteCaption, ::testing::ValuesIn(kRoundingNotes),
                         RowName());

struct UnitArray : NamedRow {
    int page;
    const char* array;
    const char* input;
    const char* result;
    const char* convertButton;
};

const UnitArray kUnitArrays[] = {
    {"FullSizeToScale", kFullSizeToScale, "InUnits", "Input3", "OutputValue3", "BtnConvert3"},
    {"ScaleToFullSize", kScaleToFullSize, "ScaleUnits", "Input5", "OutputValue5", "BtnConvert5"},
};

using InputUnitClick = PageRowTest<UnitArray>;

TEST_P(InputUnitClick, RecordsTheUnitAndKeepsTheResult) {
    const UnitArray& unit = GetParam();
    Open(unit.page);
    Type(unit.input, "100");
    ClickButton(unit.convertButton);
    const QString shown = Text(unit.result);
    // This assertion makes sure there is a result, so the unchanged-result checks below have
    // something to compare.
    ASSERT_NE(shown, "");
    for (int index = kMiles; index <= kMm; ++index) {
        ClickOption(unit.array, index);
        // Both pages' unit arrays store into the shared InUnitsChoice.
        EXPECT_EQ(state.InUnitsChoice, index);
        EXPECT_EQ(Text(unit.result), shown);
    }
}

INSTANTIATE_TEST_SUITE_P(Form1, InputUnitClick, ::testing::ValuesIn(kUnitArrays), RowName());

class SharedUnitChoice : public PageTest {};

// Page entry of "Scale to Another Scale" takes back the unit picked on "1:1
// to Model RR Scale": 10 feet, not 10 meters, from 1:87.1 to 1:160.
TEST_F(SharedUnitChoice, MetersPickedOnPage2AreFeetOnPage6AfterEntry) {
    Open(kFullSizeToScale);
    // Meters are picked on the first page, and then the scale-to-scale page is entered through its
    // tab.
    ClickOption("InUnits", kMeters);
    ClickTab(kScaleToScale);
    ClickOption("ConvertFromScale", kHO);
    ClickOption("ConvertToScale", kN);
    Type("Input6", "10");
    ClickButton("BtnConvert7");
    // Example trace: 10 is read as feet, so 10 × 87.1 / 160 = 5.44375 feet, which is 5 feet 5.325
    // inches, and the inches round to 5 and 5/16.
    EXPECT_EQ(Text("OutputValue7"), "5 ft 5 & 5/16 in ");
}

struct ScalePageAfterMeters : NamedRow {
    int page;
    const char* scaleArray;
    const char* input;
    const char* convertButton;
    const char* result;
    const char* typed;
    const char* expected;
};

// Example traces: 40 feet at 1:87.1 is 480 / 87.1 ≈ 5.51 inches, which rounds to 5 and 1/2. A 1
// read as feet at 1:87.1 is 87.1 feet, which is 87 feet 1.2 inches and rounds to 1 and 3/16.
const ScalePageAfterMeters kAfterMeters[] = {
    {"FullSizeToScale", kFullSizeToScale, "ToScale", "Input3", "BtnConvert3", "OutputValue3", "40",
     "5 and 1/2 inches"},
    {"ScaleToFullSize", kScaleToFullSize, "FromScale", "Input5", "BtnConvert5", "OutputValue5", "1",
     "87 feet 1 and 3/16 inch"},
};

using SharedGroupingChoice = PageRowTest<ScalePageAfterMeters>;

// A conversion in meters on page 6 leaves the shared grouping at meters; the
// scale pages take feet and feet/inches back on entry.
TEST_P(SharedGroupingChoice, PageEntryUsesFeetAfterAMetricConversionOnPage6) {
    const ScalePageAfterMeters& page = GetParam();
    Open(kScaleToScale);
    ClickOption("ScaleInUnits", kMeters);
    Type("Input6", "10");
    ClickButton("BtnConvert7");
    // This assertion confirms that the shared grouping really is at meters before the other page
    // is entered, so a feet result can only come from page entry.
    ASSERT_EQ(state.OutUnitsChoice, kMeters);
    ClickTab(page.page);
    ClickOption(page.scaleArray, kHO);
    Type(page.input, page.typed);
    ClickButton(page.convertButton);
    EXPECT_EQ(Text(page.result), QString(page.expected));
}

// Test names are taken from each row's name, the first field of the row.
INSTANTIATE_TEST_SUITE_P(Form1, SharedGroupingChoice, ::testing::ValuesIn(kAfterMeters), RowName());

}  // namespace

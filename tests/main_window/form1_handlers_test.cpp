/*
 * Checks Form1's handlers by driving the fixture's form as a user would. The cases are load
 * storing the choice each option group shows, page entry and the Clear buttons putting a page back
 * to a fixed state, Enter in an input box giving what Convert gives, and the Exit, close, About
 * and Tools menu paths. Most checks are table-driven: each row of a constant table becomes one
 * named test. A page number indexes both the tab and control arrays such as BtnClear and BtnExit.
 * Each fixture test starts from a new Globals and form, so no state passes between rows.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "main_window/form1.h"
#include "main_window/page_reset.h"
#include "pages/converter_pages.h"
#include "platform/index_tab.h"
#include "tests/main_window/form1_fixture.h"

namespace {

using ChoiceField = Choice Globals::*;

// Caption of the fraction list's first entry, standing for no fraction.
const char* const kNoFraction = "(none)";

// ---- Load.

struct StartChoiceRow {
    const char* name;
    ChoiceField field;
    Choice value;
};

// Form1's constructor runs load; each row names a Globals field and the option index it must hold
// afterwards.
const StartChoiceRow kStartChoices[] = {
    {"FeetInchesChoice", &Globals::FeetInchesChoice, 1},
    {"ConvertToChoice", &Globals::ConvertToChoice, 2},
    {"ConvertFromChoice", &Globals::ConvertFromChoice, 1},
    {"ConvertTo2Choice", &Globals::ConvertTo2Choice, 1},
    {"ToScaleChoice", &Globals::ToScaleChoice, 7},
    {"FromScaleChoice", &Globals::FromScaleChoice, 7},
    {"ConvertFromScaleChoice", &Globals::ConvertFromScaleChoice, 7},
    {"ConvertToScaleChoice", &Globals::ConvertToScaleChoice, 7},
    {"RoundSelectChoice", &Globals::RoundSelectChoice, 1},
    {"InUnitsChoice", &Globals::InUnitsChoice, 1},
    {"FromCorFChoice", &Globals::FromCorFChoice, 0},
    {"MassChoice", &Globals::MassChoice, 0},
    // Not stored at load although "feet/inches" shows selected.
    {"OutUnitsChoice", &Globals::OutUnitsChoice, 0},
};

class StartChoiceTest : public Form1Fixture,
                        public ::testing::WithParamInterface<StartChoiceRow> {};

TEST_P(StartChoiceTest, LoadStoresTheChoiceShownSelected) {
    // Reads the row's field on this test's Globals through its pointer to member.
    EXPECT_EQ(state.*GetParam().field, GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Form1Load, StartChoiceTest, ::testing::ValuesIn(kStartChoices),
                         [](const auto& info) { return std::string(info.param.name); });

using Form1LoadTest = Form1Fixture;

TEST_F(Form1LoadTest, FractionListHoldsNoneAndTheThirtySecondsAndShowsNoEntry) {
    const char* const expected[] = {
        kNoFraction, "1/32",  "1/16",  "3/32",  "1/8", "5/32",  "3/16",  "7/32",
        "1/4",       "9/32",  "5/16",  "11/32", "3/8", "13/32", "7/16",  "15/32",
        "1/2",       "17/32", "9/16",  "19/32", "5/8", "21/32", "11/16", "23/32",
        "3/4",       "25/32", "13/16", "27/32", "7/8", "29/32", "15/16", "31/32",
    };
    auto* list = Find<QComboBox>("InputFraction");
    // An ASSERT, so the loop never reads past the 32 expected captions: "(none)" and 1/32 to
    // 31/32.
    ASSERT_EQ(list->count(), 32);
    for (int entry = 0; entry < list->count(); ++entry) {
        EXPECT_EQ(list->itemText(entry), QString::fromUtf8(expected[entry])) << entry;
    }
    // Load fills the list but selects no entry; the next test shows page entry choosing "(none)".
    EXPECT_EQ(list->currentIndex(), -1);
    EXPECT_EQ(list->currentText(), "");
}

TEST_F(Form1LoadTest, FractionListShowsNoneAfterEnteringItsPage) {
    ShowActive();
    ClickTab(kFeetInchesToMetricTab);
    EXPECT_EQ(Find<QComboBox>("InputFraction")->currentText(), kNoFraction);
}

// A minimal splash window with one label, enough for Form1 to take as its splash.
platform::WindowSpec SplashStandIn() {
    // Static because spec.controls is a span over this label, which must outlive the returned
    // spec.
    static const platform::ControlSpec label{.name = "lblVersion",
                                             .kind = platform::Kind::Label,
                                             .caption = "Version",
                                             .rect = {120, 120, 2000, 300},
                                             .font = {},
                                             .tooltip = {},
                                             .picture = {},
                                             .accessibleName = {}};
    platform::WindowSpec spec;
    spec.name = "frmSplash";
    spec.clientWidth = 8730;
    spec.clientHeight = 4425;
    spec.titleBar = false;
    spec.controls = std::span(&label, 1);
    return spec;
}

TEST(Form1SplashTest, SplashClosedEarlyStaysClosed) {
    platform::Window splash(SplashStandIn());
    Globals state;
    Form1 form(state, &splash);
    // Form1 must not show a splash that was already hidden.
    EXPECT_FALSE(splash.widget()->isVisible());
}

TEST(Form1SplashTest, SplashOnScreenStaysOnScreen) {
    platform::Window splash(SplashStandIn());
    splash.show();
    Globals state;
    Form1 form(state, &splash);
    // Nor may it hide one that is showing.
    EXPECT_TRUE(splash.widget()->isVisible());
}

// ---- Page entry.

struct ArrayStart {
    const char* array;
    // Each option from 0 to members - 1 is checked for selection.
    int members;
    int start;    // selected after entry
    int clicked;  // picked by the user before leaving
};

struct FieldStart {
    ChoiceField field;
    Choice value;
    bool storedByEntry;  // else stored by the option handler that entry runs
};

struct CaptionStart {
    const char* label;
    const char* caption;
    bool writtenByEntry;  // else written by the option handler that entry runs
};

// One page's start state: the option arrays and Globals fields that entry resets, the boxes it
// empties or leaves alone, the control that gets focus, whether the fraction list goes back to
// "(none)", and the label captions.
struct PageEntryRow {
    const char* name;
    int page;
    std::vector<ArrayStart> arrays;
    std::vector<FieldStart> fields;
    std::vector<const char*> emptied;
    std::vector<const char*> kept;
    const char* focus;
    bool fractionNone;
    std::vector<CaptionStart> captions;
};

const char* const kInchNote = "to nearest 1/32 inch";

// In every row the clicked index differs from the start index, so a page that failed to reset an
// array would fail the check.
const std::vector<PageEntryRow> kPageEntries = {
    {"MetricToFeetInches",
     0,
     {{"ConvertFrom", 3, 1, 0}, {"FeetInches", 2, 1, 0}, {"ConvertTo", 5, 2, 4}},
     {{&Globals::ConvertFromChoice, 1, true},
      {&Globals::FeetInchesChoice, 1, true},
      {&Globals::ConvertToChoice, 2, true}},
     {"InputValue", "OutputValue"},
     {},
     "InputValue",
     false,
     {}},
    {"FeetInchesToMetric",
     1,
     {{"ConvertTo2", 3, 1, 2}, {"RoundSelect", 3, 1, 0}},
     {{&Globals::ConvertTo2Choice, 1, true}, {&Globals::RoundSelectChoice, 1, true}},
     {"InputFeet", "InputInches", "OutputValue2"},
     {},
     "InputFeet",
     true,
     {}},
    {"FullSizeToScale",
     2,
     {{"InUnits", 6, 1, 3}, {"OutUnits2", 6, 1, 4}, {"ToScale", 12, 7, 11}},
     {{&Globals::InUnitsChoice, 1, true},
      {&Globals::OutUnitsChoice, 1, true},
      {&Globals::ToScaleChoice, 7, false}},
     {"Input3", "OutputValue3"},
     {"CustomScale"},
     "Input3",
     false,
     {{"NearestLength2", kInchNote, false}}},
    {"ScaleToFullSize",
     3,
     {{"ScaleUnits", 6, 1, 5}, {"OutUnits", 6, 1, 3}, {"FromScale", 12, 7, 9}},
     {{&Globals::InUnitsChoice, 1, true},
      {&Globals::OutUnitsChoice, 1, true},
      {&Globals::FromScaleChoice, 7, false}},
     {"Input5", "OutputValue5"},
     {"CustomScale2"},
     "Input5",
     false,
     {{"NearestLength", kInchNote, false}}},
    {"Temperature",
     4,
     {{"FromCorF", 2, 0, 1}},
     {{&Globals::FromCorFChoice, 0, true}},
     {"InputTemp", "OutputValue4"},
     {},
     "InputTemp",
     false,
     {}},
    {"Weight",
     5,
     {{"Mass", 2, 0, 1}},
     {{&Globals::MassChoice, 0, true}},
     {"LargeMass", "SmallMass", "OutputValue6"},
     {},
     "LargeMass",
     false,
     {{"PoundsKilograms", "Pounds", false},
      {"OuncesGrams", "Ounces", false},
      {"NearestMass", "to nearest 0.1 gram", false}}},
    {"ScaleToScale",
     6,
     {{"ConvertFromScale", 12, 7, 11}, {"ConvertToScale", 12, 7, 10}, {"ScaleInUnits", 6, 1, 4}},
     {{&Globals::InUnitsChoice, 1, true},
      {&Globals::ConvertFromScaleChoice, 7, false},
      {&Globals::ConvertToScaleChoice, 7, false}},
     {"Input6", "OutputValue7"},
     {"CustomScaleFrom", "CustomScaleTo"},
     "Input6",
     false,
     {{"NearestScaleUnits", kInchNote, true}}},
};

// OnTheTabInFront clicks the tab already showing, so the page must be reset even when no change of
// page takes place.
enum class Arrival { FromAnotherPage, OnTheTabInFront };

class PageEntryTest : public Form1Fixture,
                      public ::testing::WithParamInterface<std::tuple<PageEntryRow, Arrival>> {
  protected:
    // Whatever the user did on the page before leaving it; the clicks come
    // first, as some of them empty the result box.
    void Disturb(const PageEntryRow& row) {
        for (const ArrayStart& array : row.arrays) {
            ClickOption(array.array, array.clicked);
        }
        for (const char* box : row.emptied) {
            Type(box, "12");
        }
        for (const char* box : row.kept) {
            Type(box, "50");
        }
        for (const FieldStart& field : row.fields) {
            if (field.storedByEntry) {
                // Only fields that entry stores itself are spoiled by hand; value + 1 (7 becomes
                // 8) can never equal the value the check expects. The other fields were already
                // changed by the option clicks above.
                state.*field.field = static_cast<Choice>(field.value + 1);
            }
        }
        for (const CaptionStart& caption : row.captions) {
            if (caption.writtenByEntry) {
                // Captions written by option handlers were changed by the clicks; captions written
                // by entry itself are overwritten here.
                Find<QLabel>(caption.label)->setText("to nearest millimeter");
            }
        }
        if (row.fractionNone) {
            // Entry 5 is "5/32", anything but "(none)".
            Find<QComboBox>("InputFraction")->setCurrentIndex(5);
        }
    }
};

TEST_P(PageEntryTest, PageIsBackInItsStartState) {
    const auto& [row, arrival] = GetParam();
    ShowActive();
    ClickTab(row.page);
    // Asserted so that Disturb acts on the page under test and not on a hidden one.
    ASSERT_EQ(window().indexTab("vsIndexTab1").currentIndex(), row.page);
    Disturb(row);
    if (arrival == Arrival::FromAnotherPage) {
        // The next page, wrapping from 6 to 0.
        ClickTab((row.page + 1) % kPageCount);
    }
    ClickTab(row.page);

    for (const ArrayStart& array : row.arrays) {
        for (int index = 0; index < array.members; ++index) {
            EXPECT_EQ(IsSelected(array.array, index), index == array.start)
                << MemberName(array.array, index);
        }
    }
    for (const FieldStart& field : row.fields) {
        EXPECT_EQ(state.*field.field, field.value);
    }
    for (const char* box : row.emptied) {
        EXPECT_EQ(Text(box), "") << box;
    }
    for (const char* box : row.kept) {
        EXPECT_EQ(Text(box), "50") << box;
    }
    if (row.fractionNone) {
        EXPECT_EQ(Find<QComboBox>("InputFraction")->currentText(), kNoFraction);
    }
    for (const CaptionStart& caption : row.captions) {
        EXPECT_EQ(Find<QLabel>(caption.label)->text(), caption.caption) << caption.label;
    }
    EXPECT_EQ(FocusName(), row.focus);
}

INSTANTIATE_TEST_SUITE_P(Form1, PageEntryTest,
                         ::testing::Combine(::testing::ValuesIn(kPageEntries),
                                            ::testing::Values(Arrival::FromAnotherPage,
                                                              Arrival::OnTheTabInFront)),
                         [](const auto& info) {
                             // Names come out as, for example, "Weight_OnTheTabInFront".
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == Arrival::FromAnotherPage
                                         ? "_FromAnotherPage"
                                         : "_OnTheTabInFront");
                         });

// After page entry a scale array shows "1:22.5" alone, across all its family
// frames, whichever scale the user had picked.
struct ScaleGridRow {
    const char* array;
    int page;
};

const ScaleGridRow kScaleGrids[] = {
    {"ToScale", 2}, {"FromScale", 3}, {"ConvertFromScale", 6}, {"ConvertToScale", 6}};

class ScaleGridEntryTest : public Form1Fixture,
                           public ::testing::WithParamInterface<ScaleGridRow> {};

TEST_P(ScaleGridEntryTest, OnlyTheStartScaleIsSelectedWhicheverWasPicked) {
    const ScaleGridRow& grid = GetParam();
    ShowActive();
    ClickTab(grid.page);
    // Each scale from 0 to 11, the start scale 7 included, is picked and the front tab is clicked
    // again to re-enter the page; afterwards index 7 must be the only one selected.
    for (int picked = 0; picked <= 11; ++picked) {
        SCOPED_TRACE("picked " + MemberName(grid.array, picked));
        ClickOption(grid.array, picked);
        ClickTab(grid.page);
        for (int index = 0; index <= 11; ++index) {
            EXPECT_EQ(IsSelected(grid.array, index), index == 7) << MemberName(grid.array, index);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Form1, ScaleGridEntryTest, ::testing::ValuesIn(kScaleGrids),
                         [](const auto& info) { return std::string(info.param.array); });

// OutUnitsChoice is shared by pages 2 and 3, which set it on entry.
struct OutUnitsRow {
    int page;
    Choice outUnits;
};

// Only pages 2 and 3 set OutUnitsChoice to 1; on any other page it keeps the 0 that load leaves.
const OutUnitsRow kOutUnits[] = {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 0}, {5, 0}, {6, 0}};

class OutUnitsEntryTest : public Form1Fixture, public ::testing::WithParamInterface<OutUnitsRow> {};

TEST_P(OutUnitsEntryTest, OnlyTheGroupingPagesSetIt) {
    ShowActive();
    ClickTab(GetParam().page);
    EXPECT_EQ(state.OutUnitsChoice, GetParam().outUnits);
}

INSTANTIATE_TEST_SUITE_P(Form1, OutUnitsEntryTest, ::testing::ValuesIn(kOutUnits),
                         [](const auto& info) { return "page" + std::to_string(info.param.page); });

// Coming back to page 6 from page 2 with "meters" picked there: the page
// shows "feet" and converts as feet.
TEST_F(Form1LoadTest, ScaleToScalePageTakesBackTheSharedInputUnit) {
    ShowActive();
    ClickTab(kFullSizeToScaleTab);
    ClickOption("InUnits", 3);
    // Asserted so that the later 1 can only come from page 6's entry, not from a click that
    // failed.
    ASSERT_EQ(state.InUnitsChoice, 3);
    ClickTab(kScaleToScaleTab);
    EXPECT_EQ(state.InUnitsChoice, 1);
    EXPECT_TRUE(IsSelected("ScaleInUnits", 1));
}

// ---- Clear.

struct ClearRow {
    const char* name;
    int page;
    std::vector<const char*> emptied;
    std::vector<const char*> kept;
    const char* focus;
    bool fractionNone;
    const char* pickedArray;
    int picked;
};

const std::vector<ClearRow> kClears = {
    {"MetricToFeetInches", 0, {"InputValue"}, {"OutputValue"}, "InputValue", false, "ConvertTo", 4},
    {"FeetInchesToMetric",
     1,
     {"InputFeet", "InputInches"},
     {"OutputValue2"},
     "InputFeet",
     true,
     "RoundSelect",
     2},
    {"FullSizeToScale",
     2,
     {"Input3"},
     {"OutputValue3", "CustomScale"},
     "Input3",
     false,
     "InUnits",
     4},
    {"ScaleToFullSize",
     3,
     {"Input5"},
     {"OutputValue5", "CustomScale2"},
     "Input5",
     false,
     "OutUnits",
     5},
    {"Temperature", 4, {"InputTemp"}, {"OutputValue4"}, "InputTemp", false, "FromCorF", 1},
    {"Weight", 5, {"LargeMass", "SmallMass"}, {"OutputValue6"}, "LargeMass", false, "Mass", 1},
    {"ScaleToScale",
     6,
     {"Input6"},
     {"OutputValue7", "CustomScaleFrom", "CustomScaleTo"},
     "Input6",
     false,
     "ScaleInUnits",
     3},
};

class ClearTest : public Form1Fixture, public ::testing::WithParamInterface<ClearRow> {};

// Clear must empty only the input boxes and reset the fraction list, leaving results, custom
// ratios and the picked option as they were.
TEST_P(ClearTest, EmptiesTheInputsAndKeepsResultAndOptions) {
    const ClearRow& row = GetParam();
    ShowActive();
    ClickTab(row.page);
    // First: some options empty the result box.
    ClickOption(row.pickedArray, row.picked);
    for (const char* box : row.emptied) {
        Type(box, "12");
    }
    for (const char* box : row.kept) {
        // Set directly rather than typed, since these boxes are only checked for being left alone.
        Box(box)->setText("kept");
    }
    if (row.fractionNone) {
        // Entry 12 is "3/8", away from "(none)".
        Find<QComboBox>("InputFraction")->setCurrentIndex(12);
    }

    // The Clear buttons form an array indexed by page number.
    ClickButton(MemberName("BtnClear", row.page));

    for (const char* box : row.emptied) {
        EXPECT_EQ(Text(box), "") << box;
    }
    for (const char* box : row.kept) {
        EXPECT_EQ(Text(box), "kept") << box;
    }
    if (row.fractionNone) {
        EXPECT_EQ(Find<QComboBox>("InputFraction")->currentText(), kNoFraction);
    }
    EXPECT_TRUE(IsSelected(row.pickedArray, row.picked));
    EXPECT_EQ(FocusName(), row.focus);
}

INSTANTIATE_TEST_SUITE_P(Form1, ClearTest, ::testing::ValuesIn(kClears),
                         [](const auto& info) { return std::string(info.param.name); });

using Form1OutOfRangeTest = Form1Fixture;

TEST_F(Form1OutOfRangeTest, ClearAndPageEntryIgnoreAnUnknownPage) {
    Box("InputValue")->setText("12");
    state.ConvertFromChoice = 2;
    // One below the first page, one past the last page (6), and a large value: each call must do
    // nothing.
    for (int page : {-1, 7, 32767}) {
        ClearPage(window(), state, page);
        EnterPage(window(), state, page);
    }
    // Both the page 0 box and a choice that page 0's entry would reset must be unchanged.
    EXPECT_EQ(Text("InputValue"), "12");
    EXPECT_EQ(state.ConvertFromChoice, 2);
}

// ---- Enter in an input box presses the page's Convert.

struct EnterRow {
    const char* name;
    int page;
    const char* scaleArray;  // its custom scale is picked first, for a custom-scale box
    // Box and text pairs, typed in order before each press.
    std::vector<std::pair<const char*, const char*>> typed;
    const char* enterIn;
    const char* convertButton;
    const char* resultBox;
};

const std::vector<EnterRow> kEnters = {
    {"InputValue", 0, nullptr, {{"InputValue", "100"}}, "InputValue", "BtnConvert", "OutputValue"},
    {"InputFeet", 1, nullptr, {{"InputFeet", "5"}}, "InputFeet", "BtnConvert2", "OutputValue2"},
    {"InputInches",
     1,
     nullptr,
     {{"InputInches", "6"}},
     "InputInches",
     "BtnConvert2",
     "OutputValue2"},
    {"Input3", 2, nullptr, {{"Input3", "40"}}, "Input3", "BtnConvert3", "OutputValue3"},
    {"CustomScale",
     2,
     "ToScale",
     {{"Input3", "40"}, {"CustomScale", "50"}},
     "CustomScale",
     "BtnConvert3",
     "OutputValue3"},
    {"Input5", 3, nullptr, {{"Input5", "2"}}, "Input5", "BtnConvert5", "OutputValue5"},
    {"CustomScale2",
     3,
     "FromScale",
     {{"Input5", "2"}, {"CustomScale2", "50"}},
     "CustomScale2",
     "BtnConvert5",
     "OutputValue5"},
    {"InputTemp", 4, nullptr, {{"InputTemp", "100"}}, "InputTemp", "BtnConvert4", "OutputValue4"},
    {"LargeMass", 5, nullptr, {{"LargeMass", "2"}}, "LargeMass", "BtnConvert6", "OutputValue6"},
    {"SmallMass", 5, nullptr, {{"SmallMass", "8"}}, "SmallMass", "BtnConvert6", "OutputValue6"},
    {"Input6", 6, nullptr, {{"Input6", "3"}}, "Input6", "BtnConvert7", "OutputValue7"},
    {"CustomScaleFrom",
     6,
     "ConvertFromScale",
     {{"Input6", "3"}, {"CustomScaleFrom", "50"}},
     "CustomScaleFrom",
     "BtnConvert7",
     "OutputValue7"},
    {"CustomScaleTo",
     6,
     "ConvertToScale",
     {{"Input6", "3"}, {"CustomScaleTo", "50"}},
     "CustomScaleTo",
     "BtnConvert7",
     "OutputValue7"},
};

class EnterTest : public Form1Fixture, public ::testing::WithParamInterface<EnterRow> {
  protected:
    // Types the row's inputs, empties the result box so that a result left by an earlier press
    // cannot match, presses, and returns the new result.
    QString ResultAfter(const std::function<void()>& press) {
        const EnterRow& row = GetParam();
        for (const auto& [box, text] : row.typed) {
            Type(box, text);
        }
        Box(row.resultBox)->clear();
        press();
        return Text(row.resultBox);
    }
};

TEST_P(EnterTest, GivesWhatTheConvertButtonGives) {
    const EnterRow& row = GetParam();
    ShowActive();
    ClickTab(row.page);
    if (row.scaleArray) {
        // Index 11 is the custom scale; picking it makes the conversion read the custom ratio box.
        ClickOption(row.scaleArray, 11);
    }
    // Enter is pressed first and the button second, each after the same inputs are typed again.
    const QString byEnter = ResultAfter([&] { QTest::keyClick(Box(row.enterIn), Qt::Key_Return); });
    const QString byButton = ResultAfter([&] { ClickButton(row.convertButton); });
    // A non-empty result keeps two presses that both did nothing from comparing equal.
    EXPECT_FALSE(byEnter.isEmpty());
    EXPECT_EQ(byEnter, byButton);
}

INSTANTIATE_TEST_SUITE_P(Form1, EnterTest, ::testing::ValuesIn(kEnters),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Exit, closing and About.

class ExitButtonTest : public Form1Fixture, public ::testing::WithParamInterface<int> {};

TEST_P(ExitButtonTest, EndsTheProgramFromItsPage) {
    ShowActive();
    ClickTab(GetParam());
    // Nothing has ended the program before the button is clicked.
    EXPECT_EQ(endCalls, 0);
    ClickButton(MemberName("BtnExit", GetParam()));
    EXPECT_EQ(endCalls, 1);
    // The window is hidden as well as the end service being called once.
    EXPECT_FALSE(window().widget()->isVisible());
}

// Range is half-open, giving pages 0 to kPageCount - 1.
INSTANTIATE_TEST_SUITE_P(Form1, ExitButtonTest, ::testing::Range(0, kPageCount),
                         [](const auto& info) { return "page" + std::to_string(info.param); });

using Form1EndTest = Form1Fixture;

TEST_F(Form1EndTest, MenuExitEndsTheProgram) {
    ShowActive();
    window().menuItem("MnuFileExit")->trigger();
    EXPECT_EQ(endCalls, 1);
    EXPECT_FALSE(window().widget()->isVisible());
}

TEST_F(Form1EndTest, ClosingTheWindowEndsTheProgram) {
    ShowActive();
    window().widget()->close();
    EXPECT_EQ(endCalls, 1);
    EXPECT_FALSE(window().widget()->isVisible());
}

TEST_F(Form1EndTest, AboutDisablesTheWindowBeforeOpeningTheBox) {
    ShowActive();
    int opened = 0;
    bool enabledWhileOpening = true;
    // Stands in for the About box, recording how many times it opens and whether the window was
    // enabled at that moment.
    form->setAboutHandler([&] {
        ++opened;
        enabledWhileOpening = window().widget()->isEnabled();
    });
    window().menuItem("MnuHelpAbout")->trigger();
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(enabledWhileOpening);
    // The window is still disabled once the handler returns, and the program has not ended.
    EXPECT_FALSE(window().widget()->isEnabled());
    EXPECT_EQ(endCalls, 0);
}

TEST_F(Form1EndTest, AboutWithoutABoxLeavesTheWindowUsable) {
    ShowActive();
    // With no About handler set no box opens, and the window must not be left disabled.
    window().menuItem("MnuHelpAbout")->trigger();
    EXPECT_TRUE(window().widget()->isEnabled());
}

// A tool window is made when its menu entry is first chosen, and the same
// window comes back each time after.
TEST_F(Form1EndTest, ToolsMenuMakesEachWindowOnFirstUse) {
    ShowActive();
    // Collects the top-level widgets named frmScaleRule, the window this menu entry opens.
    const auto toolWindows = [] {
        std::vector<QWidget*> found;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->objectName() == "frmScaleRule") {
                found.push_back(top);
            }
        }
        return found;
    };
    EXPECT_TRUE(toolWindows().empty());
    window().menuItem("MnuToolsRule")->trigger();
    const std::vector<QWidget*> made = toolWindows();
    ASSERT_EQ(made.size(), 1U);
    EXPECT_TRUE(made.front()->isVisible());
    // Closing only hides the window; the next trigger must show that same widget again rather than
    // make a second one.
    made.front()->close();
    EXPECT_FALSE(made.front()->isVisible());
    window().menuItem("MnuToolsRule")->trigger();
    EXPECT_EQ(toolWindows(), made);
    EXPECT_TRUE(made.front()->isVisible());
    // Unlike About, opening a tool window leaves the main window enabled.
    EXPECT_TRUE(window().widget()->isEnabled());
    EXPECT_EQ(endCalls, 0);
}

}  // namespace

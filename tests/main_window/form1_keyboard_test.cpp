// Form1 with the keyboard alone: where Tab stops on each page, and what the
// arrow keys do in the option groups, scale grids included.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <string>
#include <vector>

#include "engine/scale_tables.h"
#include "pages/converter_pages.h"
#include "platform/index_tab.h"
#include "tests/main_window/form1_fixture.h"
#include "tests/support/row_name.h"

namespace {

using ChoiceField = Choice Globals::*;

// Fixture for the keyboard tests. SetUp calls ShowActive before anything else, then keeps the
// index tab's QTabBar. Tests compare the focused widget with that bar to see whether focus has
// reached the tab strip rather than a control on the page.
class Form1KeyboardTest : public Form1Fixture {
  protected:
    void SetUp() override {
        ShowActive();
        // The tab bar belongs to the QTabWidget inside vsIndexTab1, not to any page. That is why
        // the tests compare pointers with it instead of reading FocusName().
        tabBar = window().indexTab("vsIndexTab1").widget()->tabBar();
    }

    // The key goes to whichever widget holds focus at the moment of the call. Each press therefore
    // carries on from where the previous key or handler left the focus, and a sequence of presses
    // walks the tab chain.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }

    QTabBar* tabBar = nullptr;
};

// ---- Tab: once through each page, from the box page entry puts the focus in.

struct TabOrderRow : NamedRow {
    // Index of the tab that ClickTab opens before the first Tab press.
    int page;
    // Holds one expected object name per Tab press. For example, the Temperature row has five
    // names, so five presses should end on BtnExit(4).
    std::vector<std::string> stops;  // after the first box, up to the tab strip
};

// Instantiated once per kTabOrders row, with each row named by RowName().
class TabOrderTest : public Form1KeyboardTest, public ::testing::WithParamInterface<TabOrderRow> {};

// The rows show that each option group appears once, as the name of its selected option. On page
// 2, for example, "ToScale(7)" stands for the whole scale grid because index 7 is the grid's
// starting selection.
const TabOrderRow kTabOrders[] = {
    {{"MetricToFeetInches"},
     0,
     {"ConvertFrom(1)", "FeetInches(1)", "ConvertTo(2)", "BtnConvert", "OutputValue", "BtnClear(0)",
      "BtnExit(0)"}},
    {{"FeetInchesToMetric"},
     1,
     {"InputInches", "InputFraction", "ConvertTo2(1)", "RoundSelect(1)", "BtnConvert2",
      "OutputValue2", "BtnClear(1)", "BtnExit(1)"}},
    {{"FullSizeToScale"},
     2,
     {"InUnits(1)", "ToScale(7)", "CustomScale", "OutUnits2(1)", "BtnConvert3", "OutputValue3",
      "BtnClear(2)", "BtnExit(2)"}},
    {{"ScaleToFullSize"},
     3,
     {"ScaleUnits(1)", "FromScale(7)", "CustomScale2", "OutUnits(1)", "BtnConvert5", "OutputValue5",
      "BtnClear(3)", "BtnExit(3)"}},
    {{"Temperature"},
     4,
     {"FromCorF(0)", "BtnConvert4", "OutputValue4", "BtnClear(4)", "BtnExit(4)"}},
    {{"Weight"},
     5,
     {"SmallMass", "Mass(0)", "BtnConvert6", "OutputValue6", "BtnClear(5)", "BtnExit(5)"}},
    {{"ScaleToScale"},
     6,
     {"ScaleInUnits(1)", "ConvertFromScale(7)", "CustomScaleFrom", "ConvertToScale(7)",
      "CustomScaleTo", "BtnConvert7", "OutputValue7", "BtnClear(6)", "BtnExit(6)"}},
};

// Each option group is one stop, at its selected option; after the page's
// last button comes the tab strip, then the page's first box again.
TEST_P(TabOrderTest, StopsOnceInEachGroupAtItsSelectedOption) {
    // The row's page is opened by clicking its tab, and that leaves focus on the page's entry box.
    const TabOrderRow& row = GetParam();
    ClickTab(row.page);
    // Records the box that page entry focused, so the final press can check that Tab wraps back to
    // it.
    const QString first = FocusName();
    std::vector<std::string> stops;
    // Collects the names first and compares the whole vector once. A missing or extra stop then
    // shows as one readable difference instead of a chain of shifted mismatches.
    for (std::size_t step = 0; step < row.stops.size(); ++step) {
        press(Qt::Key_Tab);
        stops.push_back(FocusName().toStdString());
    }
    EXPECT_EQ(stops, row.stops);

    // One press past the last listed stop must reach the tab strip, and one more must return to
    // the first box. Temperature has five listed stops, so press six lands on tabBar and press
    // seven on the box.
    press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), tabBar);
    press(Qt::Key_Tab);
    EXPECT_EQ(FocusName(), first);
}

INSTANTIATE_TEST_SUITE_P(Form1, TabOrderTest, ::testing::ValuesIn(kTabOrders), RowName());

TEST_F(Form1KeyboardTest, ShiftTabFromThePagesFirstBoxReachesTheTabStrip) {
    ClickTab(kFullSizeToScaleTab);
    // This guards the starting point: Shift+Tab is only meaningful from the box that page entry
    // focuses.
    ASSERT_EQ(FocusName(), "Input3");

    // Key_Backtab with ShiftModifier is how QTest expresses Shift+Tab. The test expects it to skip
    // everything on the page and land on the tab strip.
    press(Qt::Key_Backtab, Qt::ShiftModifier);

    EXPECT_EQ(QApplication::focusWidget(), tabBar);
}

// After a scale was chosen, Tab enters the grid at that scale.
TEST_F(Form1KeyboardTest, TabEntersTheScaleGridAtTheScaleChosenLast) {
    ClickTab(kFullSizeToScaleTab);
    // Clicking ToScale(2) moves the grid's selection away from its starting index 7. The next line
    // checks that focus returns to Input3 afterwards.
    ClickOption("ToScale", 2);
    ASSERT_EQ(FocusName(), "Input3");

    // The first Tab lands on InUnits(1), as listed for page 2 in kTabOrders. The second Tab enters
    // the scale grid, which should now stop at ToScale(2) instead of ToScale(7).
    press(Qt::Key_Tab);
    press(Qt::Key_Tab);

    EXPECT_EQ(FocusName(), "ToScale(2)");
}

// ---- Arrow keys: the option's click handler runs as for a click.

struct ArrowRow : NamedRow {
    // Tab clicked first, as in TabOrderRow.
    int page;
    // Name prefix of the option array. MemberName combines it with an index to form object names
    // such as "ToScale(7)".
    const char* array;
    // Index clicked first, and given focus, before the key press.
    int from;
    Qt::Key key;
    // The only index that should be checked after the key press.
    int to;
    // Member of the fixture's Globals that the click handler must set to the value of to.
    ChoiceField field;
    const char* focus;  // where the handler leaves the focus
    // When set, this label's text must equal caption after the press, because some handlers
    // relabel another control.
    const char* label = nullptr;
    const char* caption = nullptr;
};

class ArrowTest : public Form1KeyboardTest, public ::testing::WithParamInterface<ArrowRow> {
  protected:
    // Tries every index from 0 to kCustomScaleIndex and skips names with no widget. The same loop
    // therefore serves two-option arrays such as FromCorF and full scale grids. It returns all
    // checked indexes, so a group left with two selections would show up.
    std::vector<int> selectedMembers(const char* array) {
        std::vector<int> selected;
        for (int index = 0; index <= kCustomScaleIndex; ++index) {
            const auto* option = window().widget()->findChild<QRadioButton*>(
                QString::fromStdString(MemberName(array, index)));
            if (option && option->isChecked()) {
                selected.push_back(index);
            }
        }
        return selected;
    }
};

// The rows cover moving within a column, wrapping from the last option to the first (ConvertTo 4
// to 0), and crossing from one grid column to the next (ToScale 4 to 5). They also cover wrapping
// up from index 0 to the custom scale (ToScale 0 to 11), where focus then goes to the CustomScale
// box. Scale-grid handlers leave focus in the page's first box (Input3, Input6).
const ArrowRow kArrows[] = {
    {{"MetricUnitDown"},
     0,
     "ConvertFrom",
     1,
     Qt::Key_Down,
     2,
     &Globals::ConvertFromChoice,
     "ConvertFrom(2)"},
    {{"PrecisionDownFromTheLastToTheFirst"},
     0,
     "ConvertTo",
     4,
     Qt::Key_Down,
     0,
     &Globals::ConvertToChoice,
     "ConvertTo(0)"},
    {{"InchesLeftToFeetPlusInches"},
     0,
     "FeetInches",
     1,
     Qt::Key_Left,
     0,
     &Globals::FeetInchesChoice,
     "FeetInches(0)"},
    {{"DecimalsUp"},
     1,
     "RoundSelect",
     1,
     Qt::Key_Up,
     0,
     &Globals::RoundSelectChoice,
     "RoundSelect(0)"},
    {{"ScaleDownWithinLarge"}, 2, "ToScale", 7, Qt::Key_Down, 8, &Globals::ToScaleChoice, "Input3"},
    {{"ScaleDownFromTheLeftColumnToTheRight"},
     2,
     "ToScale",
     4,
     Qt::Key_Down,
     5,
     &Globals::ToScaleChoice,
     "Input3"},
    {{"ScaleUpFromTheFirstToTheCustomScale"},
     2,
     "ToScale",
     0,
     Qt::Key_Up,
     11,
     &Globals::ToScaleChoice,
     "CustomScale"},
    {{"GroupingDownToMetricRelabelsTheNote"},
     3,
     "OutUnits",
     2,
     Qt::Key_Down,
     3,
     &Globals::OutUnitsChoice,
     "OutUnits(3)",
     "NearestLength",
     "to nearest millimeter"},
    {{"DirectionDown"}, 4, "FromCorF", 0, Qt::Key_Down, 1, &Globals::FromCorFChoice, "FromCorF(1)"},
    {{"MassDownRelabelsTheBoxes"},
     5,
     "Mass",
     0,
     Qt::Key_Down,
     1,
     &Globals::MassChoice,
     "Mass(1)",
     "PoundsKilograms",
     "Kilograms"},
    {{"TargetScaleRight"},
     6,
     "ConvertToScale",
     7,
     Qt::Key_Right,
     8,
     &Globals::ConvertToScaleChoice,
     "Input6"},
};

TEST_P(ArrowTest, SelectsTheNeighbourAndRunsItsClickHandler) {
    const ArrowRow& row = GetParam();
    ClickTab(row.page);
    // Starting from a clicked option makes the handler's earlier state equal to the row's from
    // value before the key is pressed.
    ClickOption(row.array, row.from);
    // ClickOption can leave focus elsewhere, such as Input3 on the scale page. Focus is therefore
    // put back on the starting option so the arrow key acts inside its group.
    Find<QRadioButton>(MemberName(row.array, row.from))->setFocus(Qt::TabFocusReason);

    press(row.key);

    EXPECT_EQ(selectedMembers(row.array), std::vector<int>{row.to});
    // The pointer to member reads the Globals field the row names. This checks that the handler
    // stored the choice, not only that the button looks checked.
    EXPECT_EQ(state.*row.field, row.to);
    EXPECT_EQ(FocusName(), row.focus);
    if (row.label) {
        EXPECT_EQ(Find<QLabel>(row.label)->text(), row.caption);
    }
}

INSTANTIATE_TEST_SUITE_P(Form1, ArrowTest, ::testing::ValuesIn(kArrows), RowName());

}  // namespace

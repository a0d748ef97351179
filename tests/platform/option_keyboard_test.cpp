// The keyboard treats each option array as one radio group: Tab enters it at
// its selected option and leaves it after that one stop; the arrow keys move
// the selection through the array, round past its ends, and run the array's
// click handler as a click does.
#include <gtest/gtest.h>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/window.h"
#include "tests/support/row_name.h"

namespace platform {
namespace {

// `Unit` is kept exclusive by its frame; `Scale` spreads over two frames as
// the scale grids do, and its handler deselects the other members; nothing
// of `Shade` is selected.
constexpr std::array kControls{
    ControlSpec{.name = "Before", .kind = Kind::TextBox, .rect = {120, 120, 1200, 375}},
    ControlSpec{.name = "UnitFrame",
                .kind = Kind::Frame,
                .caption = "Unit",
                .rect = {120, 600, 1800, 1500}},
    ControlSpec{.name = "Unit",
                .index = 0,
                .kind = Kind::Option,
                .container = "UnitFrame",
                .caption = "miles",
                .rect = {120, 300, 1200, 300}},
    ControlSpec{.name = "Unit",
                .index = 1,
                .kind = Kind::Option,
                .container = "UnitFrame",
                .caption = "feet",
                .rect = {120, 660, 1200, 300},
                .selected = true},
    ControlSpec{.name = "Unit",
                .index = 2,
                .kind = Kind::Option,
                .container = "UnitFrame",
                .caption = "inches",
                .rect = {120, 1020, 1200, 300}},
    ControlSpec{
        .name = "Small", .kind = Kind::Frame, .caption = "Z", .rect = {2040, 600, 1800, 700}},
    ControlSpec{.name = "Scale",
                .index = 0,
                .kind = Kind::Option,
                .container = "Small",
                .caption = "1:220",
                .rect = {120, 300, 1200, 300}},
    ControlSpec{
        .name = "Large", .kind = Kind::Frame, .caption = "Large", .rect = {2040, 1400, 1800, 1100}},
    ControlSpec{.name = "Scale",
                .index = 1,
                .kind = Kind::Option,
                .container = "Large",
                .caption = "1:20.3",
                .rect = {120, 300, 1200, 300}},
    ControlSpec{.name = "Scale",
                .index = 2,
                .kind = Kind::Option,
                .container = "Large",
                .caption = "1:22.5",
                .rect = {120, 660, 1200, 300},
                .selected = true},
    ControlSpec{.name = "ShadeFrame",
                .kind = Kind::Frame,
                .caption = "Shade",
                .rect = {3960, 600, 1800, 1100}},
    ControlSpec{.name = "Shade",
                .index = 0,
                .kind = Kind::Option,
                .container = "ShadeFrame",
                .caption = "light",
                .rect = {120, 300, 1200, 300}},
    ControlSpec{.name = "Shade",
                .index = 1,
                .kind = Kind::Option,
                .container = "ShadeFrame",
                .caption = "dark",
                .rect = {120, 660, 1200, 300}},
    ControlSpec{.name = "After", .kind = Kind::TextBox, .rect = {120, 2700, 1200, 375}},
};

// Describes the one window every test builds: the controls above, inside a client area of 6000 by
// 3300 units. The tab-order tests expect the stops in the order the controls are listed.
constexpr WindowSpec kWindow{.name = "KeysWindow",
                             .caption = "Keys",
                             .clientWidth = 6000,
                             .clientHeight = 3300,
                             .controls = kControls};

// Each test gets a fresh window in which every option array's click handler records "Array(index)"
// in `clicks`, so tests can check both which handler ran and how often.
class OptionKeyboardTest : public ::testing::Test {
  protected:
    OptionKeyboardTest() {
        for (const char* array : {"Unit", "Scale", "Shade"}) {
            // The array name is a string literal, so the captured pointer stays valid for the
            // fixture's whole life.
            window.options(array).onClick([this, array](int index) {
                clicks.push_back(std::string(array) + "(" + std::to_string(index) + ")");
            });
        }
        // Scale's handler is set again after the loop. The arrow tests expect exactly one
        // "Scale(n)" entry per press, so this second handler must be the one that runs, and it
        // both records and deselects.
        OptionArray& scale = window.options("Scale");
        scale.onClick([this, &scale](int chosen) {
            clicks.push_back("Scale(" + std::to_string(chosen) + ")");
            // The bound 2 matches the three Scale members in kControls. A member added there must
            // be added here too, or it would stay selected beside the chosen one, since its two
            // frames do not keep the array exclusive.
            for (int index = 0; index <= 2; ++index) {
                if (index != chosen) {
                    scale.deselect(index);
                }
            }
        });
        // A test cannot stop from inside the fixture's constructor, so whether the window became
        // active is kept in `active` and each test asserts it first.
        window.show();
        QApplication::setActiveWindow(window.widget());
        active = QTest::qWaitForWindowActive(window.widget());
    }

    // Option members are named by array and index, as "Unit(1)", so the expected stops below read
    // as array members. Returns an empty string when nothing has the focus.
    QString focused() const {
        const QWidget* focus = QApplication::focusWidget();
        return focus ? focus->objectName() : QString();
    }

    // Presses `key` where the keyboard is.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }

    // Puts the focus on a named control directly, as the starting point before a Tab or Shift+Tab.
    void focus(const char* name) { window.control(name)->setFocus(Qt::OtherFocusReason); }

    bool selected(const char* array, int index) { return window.options(array).isSelected(index); }

    // Built from kWindow before the constructor body runs, so the handlers can be attached to its
    // arrays there.
    Window window{kWindow};
    std::vector<std::string> clicks;
    bool active = false;
};

// Tab from "Before" visits Unit at its selected 1, Scale at 2, Shade at its first option 0, and
// then "After": each group is a single stop.
TEST_F(OptionKeyboardTest, TabStopsOnceInEachGroupAtItsSelectedOption) {
    ASSERT_TRUE(active);
    focus("Before");
    std::vector<QString> stops;
    // Four presses cover the three groups plus the text box after them.
    for (int step = 0; step < 4; ++step) {
        press(Qt::Key_Tab);
        stops.push_back(focused());
    }
    // A group with nothing selected is entered at its first option.
    EXPECT_EQ(stops, (std::vector<QString>{"Unit(1)", "Scale(2)", "Shade(0)", "After"}));
    // Entering a group by Tab selects nothing and so runs no handler.
    EXPECT_TRUE(clicks.empty());
}

// Shift+Tab walks the same stops backwards from "After", and still enters each group at its
// selected option rather than at its last one.
TEST_F(OptionKeyboardTest, ShiftTabEntersTheGroupsAtTheirSelectedOptionsToo) {
    ASSERT_TRUE(active);
    focus("After");
    std::vector<QString> stops;
    for (int step = 0; step < 4; ++step) {
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        stops.push_back(focused());
    }
    EXPECT_EQ(stops, (std::vector<QString>{"Shade(0)", "Scale(2)", "Unit(1)", "Before"}));
}

// One arrow press: the focus starts on member `from` of `array` and `key` is pressed. Member `to`
// must then end up selected, focused and reported as the only click.
struct ArrowCase : NamedRow {
    const char* array;
    int from;
    Qt::Key key;
    int to;
};

class ArrowKeyTest : public OptionKeyboardTest, public ::testing::WithParamInterface<ArrowCase> {};

// Counts the option rows named `array` in kControls: 3 for Unit and Scale, 2 for Shade. Frames and
// text boxes are skipped by the kind check.
int MemberCount(std::string_view array) {
    return static_cast<int>(std::count_if(
        kControls.begin(), kControls.end(),
        [array](const ControlSpec& row) { return row.kind == Kind::Option && row.name == array; }));
}

// For Unit at 2, Down goes round to 0 because 2 is the last of three members. Scale 0 sits in the
// frame Small and Scale 1 in Large, so those two rows show that the arrows follow the array, not
// the frame.
const ArrowCase kArrows[] = {
    {{"DownSelectsTheNextOption"}, "Unit", 1, Qt::Key_Down, 2},
    {{"RightSelectsTheNextOption"}, "Unit", 1, Qt::Key_Right, 2},
    {{"UpSelectsThePreviousOption"}, "Unit", 1, Qt::Key_Up, 0},
    {{"LeftSelectsThePreviousOption"}, "Unit", 1, Qt::Key_Left, 0},
    {{"DownFromTheLastGoesRoundToTheFirst"}, "Unit", 2, Qt::Key_Down, 0},
    {{"UpFromTheFirstGoesRoundToTheLast"}, "Unit", 0, Qt::Key_Up, 2},
    {{"ArrowsCrossFromFrameToFrameOfOneArray"}, "Scale", 0, Qt::Key_Down, 1},
    {{"ArrowsCrossBackToo"}, "Scale", 1, Qt::Key_Up, 0},
    {{"AGroupWithNothingSelected"}, "Shade", 0, Qt::Key_Down, 1},
};

TEST_P(ArrowKeyTest, SelectsFocusesAndRunsTheHandlerAsAClickDoes) {
    const ArrowCase& row = GetParam();
    ASSERT_TRUE(active);
    OptionArray& options = window.options(row.array);
    // TabFocusReason makes the start look as if it were reached by keyboard. It selects nothing,
    // so for Shade the press starts from no selection.
    options.member(row.from)->setFocus(Qt::TabFocusReason);
    // Drops any entry made before the press, so that `clicks` holds only what the arrow caused.
    clicks.clear();

    press(row.key);

    const std::string name = std::string(row.array) + "(" + std::to_string(row.to) + ")";
    EXPECT_EQ(clicks, std::vector<std::string>{name});
    EXPECT_EQ(focused().toStdString(), name);
    // Every member but `to` must be unselected. For Scale this also checks that the handler
    // deselected the old member in the other frame.
    for (int index = 0; index < MemberCount(row.array); ++index) {
        EXPECT_EQ(options.isSelected(index), index == row.to) << index;
    }
}

// RowName turns each row's name into the test name.
INSTANTIATE_TEST_SUITE_P(Options, ArrowKeyTest, ::testing::ValuesIn(kArrows), RowName());

TEST_F(OptionKeyboardTest, AfterAnArrowTabEntersTheGroupAtTheNewSelection) {
    ASSERT_TRUE(active);
    // Down from Unit(1) selects Unit(2). The next Tab into the group must land there, not on the
    // member that was first focused.
    window.options("Unit").member(1)->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Down);
    focus("Before");

    press(Qt::Key_Tab);

    EXPECT_EQ(focused(), "Unit(2)");
}

// Qt would make the option that had the focus last the group's Tab stop,
// even when the user only pressed it and let go elsewhere.
TEST_F(OptionKeyboardTest, AnOptionFocusedWithoutBeingChosenDoesNotBecomeTheTabStop) {
    ASSERT_TRUE(active);
    // Focus by the mouse, without a click, leaves Unit(1) selected, so Tab must still enter the
    // group at 1 rather than at 0.
    window.options("Unit").member(0)->setFocus(Qt::MouseFocusReason);
    focus("Before");

    press(Qt::Key_Tab);

    EXPECT_EQ(focused(), "Unit(1)");
}

TEST_F(OptionKeyboardTest, ADeselectionFromCodeMovesTheTabStopToTheFirstOption) {
    ASSERT_TRUE(active);
    // With Scale(2) deselected, no Scale member is selected, so the group falls back to its first
    // option as Shade does. Tab from Unit(1) leaves Unit after its one stop and lands on Scale(0).
    window.options("Scale").deselect(2);
    window.options("Unit").member(1)->setFocus(Qt::TabFocusReason);

    press(Qt::Key_Tab);

    EXPECT_EQ(focused(), "Scale(0)");
}

TEST_F(OptionKeyboardTest, SpaceChoosesTheFocusedOption) {
    ASSERT_TRUE(active);
    focus("Before");
    // Three stops from "Before": Unit(1), Scale(2), then Shade(0), whose group has nothing
    // selected.
    press(Qt::Key_Tab);
    press(Qt::Key_Tab);
    press(Qt::Key_Tab);

    // Space selects the focused option and runs the handler once, as a click would.
    press(Qt::Key_Space);

    EXPECT_TRUE(selected("Shade", 0));
    EXPECT_EQ(clicks, std::vector<std::string>{"Shade(0)"});
}

TEST_F(OptionKeyboardTest, AnArrowWithCtrlOrShiftChoosesNothing) {
    ASSERT_TRUE(active);
    window.options("Unit").member(1)->setFocus(Qt::TabFocusReason);

    // Arrows with a modifier must move neither the selection nor the focus, and must run no
    // handler.
    press(Qt::Key_Down, Qt::ControlModifier);
    press(Qt::Key_Down, Qt::ShiftModifier);

    EXPECT_TRUE(selected("Unit", 1));
    EXPECT_EQ(focused(), "Unit(1)");
    EXPECT_TRUE(clicks.empty());
}

}  // namespace
}  // namespace platform

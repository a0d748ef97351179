/*
 * Tests OptionArray, the option buttons that share one name in a window, against layouts with
 * framed and nested containers. Selection is exclusive within a container across arrays, while
 * members of one array in different containers are independent. A nested frame is a group of its
 * own, and deselect can leave a frame with nothing selected. The fixture records every handler
 * call as "Array(index)" in events, so each test checks both the selection and the order of
 * handler calls. These come from select and deselect in code and from mouse and keyboard input.
 */
#include <gtest/gtest.h>
#include <QApplication>
#include <QRadioButton>
#include <QTest>
#include <array>
#include <string>
#include <vector>

#include "platform/window.h"

namespace platform {
namespace {

// Two framed groups as the pages have them: `Size` spreads over both frames,
// `Colour` shares FrameOne with it, and `Shape` sits in a borderless frame
// nested in FrameOne (the page 0 "feet + inches" case).
constexpr std::array kControls{
    ControlSpec{
        .name = "FrameOne", .kind = Kind::Frame, .caption = "One", .rect = {120, 120, 3000, 3000}},
    ControlSpec{
        .name = "FrameTwo", .kind = Kind::Frame, .caption = "Two", .rect = {3240, 120, 3000, 3000}},
    ControlSpec{.name = "Size",
                .index = 0,
                .kind = Kind::Option,
                .container = "FrameOne",
                .caption = "small",
                .rect = {120, 300, 1200, 300},
                .selected = true},
    ControlSpec{.name = "Size",
                .index = 1,
                .kind = Kind::Option,
                .container = "FrameOne",
                .caption = "medium",
                .rect = {120, 660, 1200, 300}},
    ControlSpec{.name = "Size",
                .index = 2,
                .kind = Kind::Option,
                .container = "FrameTwo",
                .caption = "large",
                .rect = {120, 300, 1200, 300},
                .selected = true},
    ControlSpec{.name = "Colour",
                .index = 0,
                .kind = Kind::Option,
                .container = "FrameOne",
                .caption = "red",
                .rect = {120, 1020, 1200, 300}},
    ControlSpec{.name = "Inner",
                .kind = Kind::Frame,
                .container = "FrameOne",
                .rect = {120, 1500, 2700, 1200},
                .bordered = false},
    ControlSpec{.name = "Shape",
                .index = 0,
                .kind = Kind::Option,
                .container = "Inner",
                .caption = "round",
                .rect = {0, 0, 1200, 300},
                .selected = true},
    ControlSpec{.name = "Shape",
                .index = 1,
                .kind = Kind::Option,
                .container = "Inner",
                .caption = "square",
                .rect = {0, 360, 1200, 300}},
};

constexpr WindowSpec kWindow{.name = "OptionsWindow",
                             .caption = "Options",
                             .clientWidth = 6480,
                             .clientHeight = 3360,
                             .controls = kControls};

class OptionArrayTest : public ::testing::Test {
  protected:
    // The handlers are added after the window is built, so the start selections from the layout
    // record no events.
    OptionArrayTest() {
        for (const char* array : {"Size", "Colour", "Shape"}) {
            window.options(array).onClick([this, array](int index) {
                events.push_back(std::string(array) + "(" + std::to_string(index) + ")");
            });
        }
    }

    // On the round mark: a radio button takes only clicks on its mark and caption.
    void click(const char* array, int index) {
        QRadioButton* option = window.options(array).member(index);
        // x = 6 lands on the round mark, and half the height centres the click vertically.
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
    }

    bool selected(const char* array, int index) { return window.options(array).isSelected(index); }

    Window window{kWindow};
    std::vector<std::string> events;
};

TEST_F(OptionArrayTest, StartsWithTheSelectionOfTheLayoutAndRunsNoHandlerForIt) {
    EXPECT_TRUE(selected("Size", 0));
    EXPECT_FALSE(selected("Size", 1));
    EXPECT_TRUE(selected("Size", 2));
    EXPECT_TRUE(selected("Shape", 0));
    EXPECT_TRUE(events.empty());
}

TEST_F(OptionArrayTest, SelectingAnUnselectedOptionRunsTheHandlerNestedBeforeSelectReturns) {
    // The handler runs inside select: "Size(1)" is recorded before the line after the call.
    window.options("Size").select(1);
    events.push_back("after select");

    EXPECT_EQ(events, (std::vector<std::string>{"Size(1)", "after select"}));
    EXPECT_TRUE(selected("Size", 1));
}

TEST_F(OptionArrayTest, TheHandlerSeesTheOptionAlreadySelected) {
    bool selectedInHandler = false;
    window.options("Size").onClick(
        [this, &selectedInHandler](int index) { selectedInHandler = selected("Size", index); });

    window.options("Size").select(1);

    EXPECT_TRUE(selectedInHandler);
}

TEST_F(OptionArrayTest, SelectingTheSelectedOptionRunsNothing) {
    // Size 0 is already selected, so select neither changes anything nor calls the handler.
    window.options("Size").select(0);

    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(selected("Size", 0));
}

TEST_F(OptionArrayTest, SelectingDeselectsTheOtherOptionsOfTheContainerWhicheverArray) {
    // Colour 0 shares FrameOne with Size 0 and Size 1, so selecting it clears both, even though it
    // belongs to another array.
    window.options("Colour").select(0);

    EXPECT_FALSE(selected("Size", 0));
    EXPECT_FALSE(selected("Size", 1));
    EXPECT_TRUE(selected("Colour", 0));
}

TEST_F(OptionArrayTest, OptionsOfOneArrayInDifferentFramesStaySelectedTogether) {
    // Size 2 sits in FrameTwo, so choosing Size 1 in FrameOne leaves it selected.
    window.options("Size").select(1);

    EXPECT_TRUE(selected("Size", 1));
    EXPECT_TRUE(selected("Size", 2));
    EXPECT_FALSE(selected("Size", 0));
}

TEST_F(OptionArrayTest, SelectingInTheOuterFrameLeavesTheNestedFrameAlone) {
    // Shape's members sit in Inner, a frame nested in FrameOne, so a selection in FrameOne leaves
    // them as they were.
    window.options("Size").select(1);

    EXPECT_TRUE(selected("Shape", 0));
    EXPECT_FALSE(selected("Size", 0));
}

TEST_F(OptionArrayTest, SelectingInTheNestedFrameLeavesTheOuterFrameAlone) {
    window.options("Shape").select(1);

    EXPECT_TRUE(selected("Size", 0));
    EXPECT_FALSE(selected("Shape", 0));
}

TEST_F(OptionArrayTest, AClickInTheOuterFrameLeavesTheNestedFrameAlone) {
    click("Colour", 0);

    EXPECT_TRUE(selected("Shape", 0));
    EXPECT_TRUE(selected("Colour", 0));
    EXPECT_FALSE(selected("Size", 0));
}

TEST_F(OptionArrayTest, DeselectClearsTheOnlySelectedOptionOfItsFrameAndRunsNothing) {
    // Size 2 was the only selected option in FrameTwo, so after this FrameTwo has none and no
    // handler runs.
    window.options("Size").deselect(2);

    EXPECT_FALSE(selected("Size", 2));
    EXPECT_TRUE(events.empty());
}

TEST_F(OptionArrayTest, DeselectOfAnUnselectedOptionChangesNothing) {
    window.options("Size").deselect(1);

    EXPECT_TRUE(selected("Size", 0));
    EXPECT_FALSE(selected("Size", 1));
    EXPECT_TRUE(events.empty());
}

TEST_F(OptionArrayTest, ADeselectedOptionIsStillExclusiveWithinItsFrame) {
    // After the deselect, selecting 0 is a change again and runs the handler. Selecting 1 must
    // then still clear 0, which gives two events in order.
    window.options("Size").deselect(0);
    window.options("Size").select(0);
    window.options("Size").select(1);

    EXPECT_FALSE(selected("Size", 0));
    EXPECT_TRUE(selected("Size", 1));
    EXPECT_EQ(events, (std::vector<std::string>{"Size(0)", "Size(1)"}));
}

// The scale pages' pattern: the handler clears the other members itself,
// nested inside the selection that raised it.
TEST_F(OptionArrayTest, AHandlerMayDeselectTheOtherMembersOfItsArray) {
    OptionArray& size = window.options("Size");
    size.onClick([&size](int chosen) {
        // Each deselect runs while select(1) is still under way. Deselecting Size 2 clears
        // FrameTwo's option, which selecting Size 1 alone keeps.
        for (int index = 0; index <= 2; ++index) {
            if (index != chosen) {
                size.deselect(index);
            }
        }
    });

    size.select(1);

    EXPECT_FALSE(size.isSelected(0));
    EXPECT_TRUE(size.isSelected(1));
    EXPECT_FALSE(size.isSelected(2));
}

TEST_F(OptionArrayTest, AClickByTheUserRunsTheHandlerWithTheIndex) {
    click("Size", 1);

    EXPECT_EQ(events, std::vector<std::string>{"Size(1)"});
    EXPECT_TRUE(selected("Size", 1));
    EXPECT_FALSE(selected("Size", 0));
}

TEST_F(OptionArrayTest, AClickOnTheSelectedOptionRunsTheHandlerAgain) {
    // Unlike select() on the selected option, a user click on it still calls the handler.
    click("Size", 0);

    EXPECT_EQ(events, std::vector<std::string>{"Size(0)"});
    EXPECT_TRUE(selected("Size", 0));
}

TEST_F(OptionArrayTest, SpaceOnAFocusedOptionRunsTheHandler) {
    QTest::keyClick(window.options("Size").member(1), Qt::Key_Space);

    EXPECT_EQ(events, std::vector<std::string>{"Size(1)"});
}

TEST_F(OptionArrayTest, AnArrowKeyMovingTheSelectionRunsTheHandlerOfTheNewOption) {
    // The arrow key only moves the selection once the window is shown and active and the option
    // has focus.
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.widget()));
    QRadioButton* first = window.options("Size").member(0);
    first->setFocus();

    // Down moves from Size 0 to Size 1 within FrameOne. Only the last recorded call is checked.
    QTest::keyClick(first, Qt::Key_Down);

    EXPECT_TRUE(selected("Size", 1));
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back(), "Size(1)");
}

TEST_F(OptionArrayTest, AMemberThatDoesNotExistIsAFault) {
    // Indexes outside the array throw std::out_of_range, and a name with no array throws
    // std::invalid_argument.
    EXPECT_THROW(window.options("Size").select(7), std::out_of_range);
    EXPECT_THROW(window.options("Size").deselect(-1), std::out_of_range);
    EXPECT_THROW(window.options("Nothing"), std::invalid_argument);
}

// A frame whose own option is selected at start after the options of a frame
// nested in it were made: the nested selection must survive.
constexpr std::array kLateSelection{
    ControlSpec{
        .name = "Outer", .kind = Kind::Frame, .caption = "Outer", .rect = {0, 0, 3000, 3000}},
    ControlSpec{.name = "Nested",
                .kind = Kind::Frame,
                .container = "Outer",
                .rect = {120, 240, 2700, 700},
                .bordered = false},
    ControlSpec{.name = "Inside",
                .index = 1,
                .kind = Kind::Option,
                .container = "Nested",
                .caption = "inside",
                .rect = {0, 0, 1200, 300},
                .selected = true},
    ControlSpec{.name = "Outside",
                .index = 2,
                .kind = Kind::Option,
                .container = "Outer",
                .caption = "outside",
                .rect = {120, 1200, 1200, 300},
                .selected = true},
};

// Inside is made before Outside, so selecting Outside at start must not clear the option already
// selected in the nested frame.
TEST(OptionStartTest, ASelectionInTheOuterFrameLeavesTheNestedFramesSelection) {
    Window window{WindowSpec{
        .name = "Late", .clientWidth = 3000, .clientHeight = 3000, .controls = kLateSelection}};

    EXPECT_TRUE(window.options("Inside").isSelected(1));
    EXPECT_TRUE(window.options("Outside").isSelected(2));
}

}  // namespace
}  // namespace platform

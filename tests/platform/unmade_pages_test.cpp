/*
 * Checks that a window built from a tabbed layout creates only the page in front at first. Each
 * other page is built when it is shown, or when one of its controls or arrays is asked for. Every
 * test builds and shows a Window from kControls. It then compares what findChild sees, which
 * builds nothing, with what the Window's own lookups return. The tests also require that layout
 * selections, array click handlers and whenMade callbacks set up before a page exists take effect
 * once that page is built.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <array>
#include <vector>

#include "platform/index_tab.h"
#include "platform/window.h"

namespace platform {
namespace {

// Three pages: a box and a Clear button on each, the second also a frame of
// two options.
constexpr std::array kControls{
    ControlSpec{.name = "vsIndexTab1",
                .kind = Kind::IndexTab,
                .caption = "One|Two|Three",
                .rect = {0, 0, 9135, 4995}},
    ControlSpec{.name = "Frame4",
                .index = 0,
                .kind = Kind::TabPage,
                .container = "vsIndexTab1",
                .rect = {45, 1035, 8655, 3915},
                .bordered = false},
    ControlSpec{.name = "InputValue",
                .kind = Kind::TextBox,
                .container = "Frame4",
                .rect = {120, 840, 1200, 375}},
    ControlSpec{.name = "BtnClear",
                .index = 0,
                .kind = Kind::Button,
                .container = "Frame4",
                .caption = "Clear",
                .rect = {120, 1440, 1200, 375}},
    ControlSpec{.name = "Frame5",
                .index = 1,
                .kind = Kind::TabPage,
                .container = "vsIndexTab1",
                .rect = {45, 1035, 8655, 3915},
                .bordered = false},
    ControlSpec{.name = "Frame1",
                .kind = Kind::Frame,
                .container = "Frame5",
                .caption = "Units",
                .rect = {1560, 360, 1095, 1560}},
    ControlSpec{.name = "Unit",
                .index = 0,
                .kind = Kind::Option,
                .container = "Frame1",
                .caption = "cm",
                .rect = {120, 300, 900, 255},
                .selected = true},
    ControlSpec{.name = "Unit",
                .index = 1,
                .kind = Kind::Option,
                .container = "Frame1",
                .caption = "mm",
                .rect = {120, 600, 900, 255}},
    ControlSpec{.name = "InputFeet",
                .kind = Kind::TextBox,
                .container = "Frame5",
                .rect = {120, 360, 600, 315}},
    ControlSpec{.name = "BtnClear",
                .index = 1,
                .kind = Kind::Button,
                .container = "Frame5",
                .caption = "Clear",
                .rect = {120, 1440, 1200, 375}},
    ControlSpec{.name = "Frame6",
                .index = 2,
                .kind = Kind::TabPage,
                .container = "vsIndexTab1",
                .rect = {45, 1035, 8655, 3915},
                .bordered = false},
    ControlSpec{.name = "InputTemp",
                .kind = Kind::TextBox,
                .container = "Frame6",
                .rect = {240, 840, 1200, 375}},
    ControlSpec{.name = "BtnClear",
                .index = 2,
                .kind = Kind::Button,
                .container = "Frame6",
                .caption = "Clear",
                .rect = {120, 1440, 1200, 375}},
};

constexpr WindowSpec kWindow{
    .name = "Form1", .clientWidth = 9135, .clientHeight = 4980, .controls = kControls};

class UnmadePagesTest : public ::testing::Test {
  protected:
    // The window is shown at once, so an isVisible check tells whether a control sits on the page
    // in front rather than only whether it exists.
    UnmadePagesTest() : tabs(window.indexTab("vsIndexTab1")) { window.show(); }

    // Uses findChild rather than window.control, because the Window's lookups build a missing page
    // and would make every check pass; array members are found under names such as BtnClear(0).
    bool Exists(const char* name) const {
        return window.widget()->findChild<QWidget*>(name) != nullptr;
    }

    // Declared before tabs on purpose: members are built in declaration order and tabs'
    // initializer calls window.indexTab, so swapping the two would read a Window not yet
    // constructed.
    Window window{kWindow};
    IndexTab& tabs;
};

// Page 0 (Frame4) is in front, so its box and BtnClear(0) exist while nothing from Frame5 or
// Frame6 does.
TEST_F(UnmadePagesTest, OnlyThePageInFrontIsMadeAtFirst) {
    EXPECT_TRUE(Exists("InputValue"));
    EXPECT_TRUE(Exists("BtnClear(0)"));
    EXPECT_FALSE(Exists("InputFeet"));
    EXPECT_FALSE(Exists("Unit(0)"));
    EXPECT_FALSE(Exists("InputTemp"));
}

TEST_F(UnmadePagesTest, APageShownIsMadeWithEveryControlVisibleAndItsLayoutsSelection) {
    // Showing page 1 must build all of Frame5, including the nested Frame1 and its option array.
    tabs.setCurrentIndex(1);

    for (const char* name : {"Frame1", "Unit(0)", "Unit(1)", "InputFeet", "BtnClear(1)"}) {
        // Existence is asserted before window.control is called, so the lookup cannot be what
        // built the control.
        ASSERT_TRUE(Exists(name)) << name;
        EXPECT_TRUE(window.control(name)->isVisible()) << name;
    }
    EXPECT_EQ(window.control("InputFeet")->parentWidget(), tabs.page(1));
    // The layout's selected flag on Unit(0) must carry over to an option built after startup.
    EXPECT_TRUE(window.options("Unit").isSelected(0));
    EXPECT_FALSE(window.options("Unit").isSelected(1));
    EXPECT_FALSE(Exists("InputTemp"));
}

TEST_F(UnmadePagesTest, LookingUpAControlMakesItsPageBehindTheOneInFront) {
    // The lookup builds page 2 while page 0 stays in front, so the box exists but is hidden.
    QLineEdit* box = window.textBox("InputTemp");

    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->parentWidget(), tabs.page(2));
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(tabs.currentIndex(), 0);
    tabs.setCurrentIndex(2);
    EXPECT_TRUE(box->isVisible());
    // A second lookup returns the same widget, so a page is built once only.
    EXPECT_EQ(window.textBox("InputTemp"), box);
}

TEST_F(UnmadePagesTest, AnArrayMemberAskedForMakesItsPage) {
    // member(2) builds Frame6; options("Unit") builds Frame5, and selecting 1 clears 0 because the
    // options share a frame.
    EXPECT_EQ(window.buttons("BtnClear").member(2)->parentWidget(), tabs.page(2));
    window.options("Unit").select(1);
    EXPECT_TRUE(window.options("Unit").isSelected(1));
    EXPECT_FALSE(window.options("Unit").isSelected(0));
}

TEST_F(UnmadePagesTest, AnArrayHandlerSetAtStartRunsForMembersMadeLater) {
    std::vector<int> clicked;
    // The handler is set while only BtnClear(0) exists; BtnClear(1), built by the next line, must
    // still report index 1.
    window.buttons("BtnClear").onClick([&clicked](int index) { clicked.push_back(index); });
    tabs.setCurrentIndex(1);
    QTest::mouseClick(window.button("BtnClear(1)"), Qt::LeftButton);
    EXPECT_EQ(clicked, std::vector<int>{1});
}

TEST_F(UnmadePagesTest, WhenMadeRunsOnceTheControlExistsAndOnlyOnce) {
    int ranForFeet = 0;
    int ranForValue = 0;
    // Adds 100 if it runs before InputFeet exists, so a total of exactly 1 proves a single run
    // after the control was made.
    window.whenMade("InputFeet", [&] { ranForFeet += Exists("InputFeet") ? 1 : 100; });
    // InputValue is on the page in front and already exists, so this runs immediately.
    window.whenMade("InputValue", [&] { ++ranForValue; });
    EXPECT_EQ(ranForValue, 1);
    EXPECT_EQ(ranForFeet, 0);

    // Page 1 is shown twice, but only the first showing builds it, so the callback must not run
    // again.
    tabs.setCurrentIndex(1);
    tabs.setCurrentIndex(0);
    tabs.setCurrentIndex(1);
    EXPECT_EQ(ranForFeet, 1);
}

}  // namespace
}  // namespace platform

/*
 * Tests IndexTab, the tab control built from a layout whose caption lists the tab captions split
 * at "|" and whose TabPage children are the pages. The fixture builds the window, registers a
 * page-entry handler, then shows the window and waits for it to become active. That handler puts
 * the focus in the current page's input box and records an Entry. Each test then changes the tab
 * by mouse, keyboard or code and checks the recorded entries, the visibility of the pages and
 * their geometry.
 */
#include <gtest/gtest.h>
#include <QApplication>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <array>
#include <string>
#include <vector>

#include "platform/fonts.h"
#include "platform/index_tab.h"
#include "platform/window.h"

namespace platform {
namespace {

// The three TabPage frames share one rect, and .index gives their tab order. Each page holds one
// text box, listed in kInputs at the same index.
constexpr std::array kControls{
    ControlSpec{.name = "vsIndexTab1",
                .kind = Kind::IndexTab,
                .caption = "Metric to Feet and Inches|Feet and Inches to Metric|Temperature",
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
    ControlSpec{.name = "Frame5",
                .index = 1,
                .kind = Kind::TabPage,
                .container = "vsIndexTab1",
                .rect = {45, 1035, 8655, 3915},
                .bordered = false},
    ControlSpec{.name = "InputFeet",
                .kind = Kind::TextBox,
                .container = "Frame5",
                .rect = {120, 360, 600, 315}},
    ControlSpec{.name = "FrameExtra1",
                .index = 2,
                .kind = Kind::TabPage,
                .container = "vsIndexTab1",
                .rect = {45, 1035, 8655, 3915},
                .bordered = false},
    ControlSpec{.name = "InputTemp",
                .kind = Kind::TextBox,
                .container = "FrameExtra1",
                .rect = {240, 840, 1200, 375}},
};

constexpr WindowSpec kWindow{
    .name = "Form1", .clientWidth = 9135, .clientHeight = 4980, .controls = kControls};

// The page-entry handler indexes this by the current tab, so its order must match the pages'
// .index values.
constexpr std::array kInputs{"InputValue", "InputFeet", "InputTemp"};

// What page entry found when it ran: the tab in front, whether its page was
// visible, and whether the focus could be put in the page's input box.
struct Entry {
    int index;
    bool pageVisible;
    bool inputFocused;
};

class IndexTabTest : public ::testing::Test {
  protected:
    // tabs refers into window, so window must be built first. Members are initialized in
    // declaration order, and window is declared before tabs.
    IndexTabTest() : tabs(window.indexTab("vsIndexTab1")) {
        tabs.onPageEntry([this] {
            const int index = tabs.currentIndex();
            QLineEdit* input = window.textBox(kInputs.at(static_cast<std::size_t>(index)));
            // Focus is asked for before the entry is recorded. hasFocus only turns true if the
            // window is active and the box can take focus at that moment.
            input->setFocus();
            entries.push_back({index, tabs.page(index)->isVisible(), input->hasFocus()});
        });
        window.show();
        // Tests that depend on keyboard focus assert windowActive. The others run without it.
        windowActive = QTest::qWaitForWindowActive(window.widget());
    }

    void clickTab(int index) {
        QTabBar* bar = tabs.widget()->tabBar();
        // The click lands at the centre of the tab's own rect in the tab bar.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    }

    Window window{kWindow};
    IndexTab& tabs;
    std::vector<Entry> entries;
    bool windowActive = false;
};

TEST_F(IndexTabTest, MakesOneTabForEachCaption) {
    QTabWidget* widget = tabs.widget();
    ASSERT_EQ(tabs.count(), 3);
    EXPECT_EQ(widget->objectName(), "vsIndexTab1");
    EXPECT_EQ(widget->tabText(0), "Metric to Feet and Inches");
    EXPECT_EQ(widget->tabText(1), "Feet and Inches to Metric");
    EXPECT_EQ(widget->tabText(2), "Temperature");
}

TEST_F(IndexTabTest, DrawsTheTabCaptionsInArial) {
    EXPECT_EQ(tabs.widget()->font().family(), InstalledFamily("Arial"));
    EXPECT_DOUBLE_EQ(tabs.widget()->font().pointSizeF(), 9.75);
}

TEST_F(IndexTabTest, PlacesEachPageAtThePageAreaOfTheTabControl) {
    for (int index = 0; index < tabs.count(); ++index) {
        QWidget* page = tabs.page(index);
        // The expected pixels are the layout numbers divided by 15: 45 → 3, 1035 → 69, 8655 → 577
        // and 3915 → 261.
        EXPECT_EQ(page->mapTo(tabs.widget(), QPoint(0, 0)), QPoint(3, 69)) << index;
        EXPECT_EQ(page->size(), QSize(577, 261)) << index;
    }
    EXPECT_EQ(tabs.page(1)->objectName(), "Frame5");
}

TEST_F(IndexTabTest, ShowsOnlyThePageInFront) {
    EXPECT_TRUE(tabs.page(0)->isVisible());
    EXPECT_FALSE(tabs.page(1)->isVisible());
    EXPECT_FALSE(tabs.page(2)->isVisible());
}

TEST_F(IndexTabTest, AClickOnAnotherTabRunsPageEntryOnceWithThatPageInFront) {
    ASSERT_TRUE(windowActive);

    clickTab(2);

    // Exactly one entry: a single click must not run page entry twice.
    ASSERT_EQ(entries.size(), 1U);
    EXPECT_EQ(entries[0].index, 2);
    EXPECT_TRUE(entries[0].pageVisible);
    EXPECT_TRUE(entries[0].inputFocused);
    EXPECT_FALSE(tabs.page(0)->isVisible());
}

TEST_F(IndexTabTest, AClickOnTheTabInFrontRunsPageEntryAllTheSame) {
    // The current index does not change here, yet page entry must still run once.
    clickTab(0);

    ASSERT_EQ(entries.size(), 1U);
    EXPECT_EQ(entries[0].index, 0);
    EXPECT_TRUE(entries[0].pageVisible);
}

TEST_F(IndexTabTest, AChangeOfTabByKeyboardRunsPageEntry) {
    ASSERT_TRUE(windowActive);
    QTabBar* bar = tabs.widget()->tabBar();
    // The tab bar needs the focus for the Right key to move to the next tab.
    bar->setFocus();

    QTest::keyClick(bar, Qt::Key_Right);

    ASSERT_EQ(entries.size(), 1U);
    EXPECT_EQ(entries[0].index, 1);
    EXPECT_TRUE(entries[0].pageVisible);
    EXPECT_TRUE(entries[0].inputFocused);
}

TEST_F(IndexTabTest, BringingATabToTheFrontFromCodeRunsPageEntry) {
    tabs.setCurrentIndex(1);

    EXPECT_EQ(tabs.currentIndex(), 1);
    ASSERT_EQ(entries.size(), 1U);
    EXPECT_EQ(entries[0].index, 1);
    EXPECT_TRUE(entries[0].pageVisible);
}

struct PageKey {
    const char* name;
    int from;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int to;
};

class PageKeyTest : public IndexTabTest, public ::testing::WithParamInterface<PageKey> {};

// Both ends wrap round: Ctrl+PageDown from tab 2 gives 0, and Ctrl+PageUp from tab 0 gives 2.
// Ctrl+Tab and Ctrl+Shift+Tab act like Ctrl+PageDown and Ctrl+PageUp.
const PageKey kPageKeys[] = {
    {"CtrlPageDownBringsTheNextPage", 0, Qt::Key_PageDown, Qt::ControlModifier, 1},
    {"CtrlPageUpBringsThePreviousPage", 1, Qt::Key_PageUp, Qt::ControlModifier, 0},
    {"CtrlPageDownFromTheLastGoesRoundToTheFirst", 2, Qt::Key_PageDown, Qt::ControlModifier, 0},
    {"CtrlPageUpFromTheFirstGoesRoundToTheLast", 0, Qt::Key_PageUp, Qt::ControlModifier, 2},
    {"CtrlTabAsBefore", 0, Qt::Key_Tab, Qt::ControlModifier, 1},
    {"CtrlShiftTabAsBefore", 0, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 2},
};

// Pressed where the user types, in the page's input box.
TEST_P(PageKeyTest, SwitchesPagesAndRunsPageEntry) {
    const PageKey& row = GetParam();
    ASSERT_TRUE(windowActive);
    tabs.setCurrentIndex(row.from);
    // setCurrentIndex runs page entry itself, so the list is cleared to count only the entry the
    // key causes.
    entries.clear();

    // The key goes to whichever widget has focus, which the earlier page entry set to the page's
    // input box.
    QTest::keyClick(QApplication::focusWidget(), row.key, row.modifiers);

    EXPECT_EQ(tabs.currentIndex(), row.to);
    ASSERT_EQ(entries.size(), 1U);
    EXPECT_EQ(entries[0].index, row.to);
    EXPECT_TRUE(entries[0].inputFocused);
}

INSTANTIATE_TEST_SUITE_P(Keys, PageKeyTest, ::testing::ValuesIn(kPageKeys),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(IndexTabTest, PagesKeepTheirContentsWhileHidden) {
    window.textBox("InputValue")->setText("12.5");
    tabs.setCurrentIndex(2);
    tabs.setCurrentIndex(0);

    EXPECT_EQ(window.textBox("InputValue")->text(), "12.5");
}

TEST_F(IndexTabTest, ATabThatDoesNotExistIsAFault) {
    // page() rejects any index outside 0 to count() - 1 with std::out_of_range, negative ones
    // included.
    EXPECT_THROW(tabs.page(3), std::out_of_range);
    EXPECT_THROW(tabs.page(-1), std::out_of_range);
}

}  // namespace
}  // namespace platform

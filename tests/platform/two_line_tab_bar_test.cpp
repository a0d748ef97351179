/*
 * Tests how a tab caption is split over two lines, and the tab widget that draws its tabs that
 * way. TwoLineCaption takes a caption and font metrics and returns the caption with one line
 * break, or unchanged where it has no blank. The widget tests build real tab widgets with the font
 * from TabFont. They check that the seven main-window captions fit, that tab sizes follow a font
 * change, and that keyboard focus on the tab strip is drawn inside the front tab.
 */
#include <gtest/gtest.h>
#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>
#include <array>
#include <string>

#include "platform/fonts.h"
#include "platform/two_line_tab_bar.h"

namespace platform {
namespace {

// Tests take their metrics from this font, so the expected splits hold for it at 9.75 points. The
// font-change test doubles the size to 19.5.
QFont TabFont(double points = 9.75) {
    QFont font(InstalledFamily("Arial"));
    font.setPointSizeF(points);
    return font;
}

constexpr std::array kMainWindowCaptions{"Metric to Feet and Inches",
                                         "Feet and Inches to Metric",
                                         "1:1 to Model RR Scale",
                                         "Model RR Scale to 1:1",
                                         "Temperature",
                                         "Weight",
                                         "Scale to Another Scale"};

struct CaptionCase {
    const char* name;
    const char* caption;
    const char* lines;
};

class TwoLineCaptionTest : public ::testing::TestWithParam<CaptionCase> {};

// One word has no blank to split at, and an empty caption stays empty. "Metric to Feet and Inches"
// is expected to break after "Feet", not after "to".
const CaptionCase kCaptions[] = {
    {"OneWordStaysWhole", "Temperature", "Temperature"},
    {"TwoWordsOnePerLine", "Model Scale", "Model\nScale"},
    {"SplitWhereTheLinesAreMostEven", "Metric to Feet and Inches", "Metric to Feet\nand Inches"},
    {"ShortWordsMayStayTogether", "Scale to Another Scale", "Scale to\nAnother Scale"},
    {"EmptyCaption", "", ""},
};

TEST_P(TwoLineCaptionTest, SplitsAtTheBlankThatGivesTheNarrowestTab) {
    const QFontMetrics metrics(TabFont());
    EXPECT_EQ(TwoLineCaption(GetParam().caption, metrics), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(Captions, TwoLineCaptionTest, ::testing::ValuesIn(kCaptions),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TwoLineTabWidgetTest, SevenLongCaptionsFitTheMainWindowsWidthWhole) {
    TwoLineTabWidget tabs;
    tabs.setFont(TabFont());
    for (const char* caption : kMainWindowCaptions) {
        tabs.addTab(new QWidget, caption);
    }
    // The window is 609 by 333 pixels. Every tab's two-line text must fit its own tab, and every
    // tab must end within this width.
    tabs.resize(609, 333);
    tabs.show();

    QTabBar* bar = tabs.tabBar();
    const QFontMetrics metrics(bar->font());
    for (int index = 0; index < bar->count(); ++index) {
        const QString lines = TwoLineCaption(bar->tabText(index), metrics);
        EXPECT_LE(metrics.size(0, lines).width(), bar->tabRect(index).width()) << index;
        EXPECT_LE(bar->tabRect(index).right(), tabs.width()) << index;
    }
    // The break is not stored in the tab's text; the tab keeps its caption whole.
    EXPECT_EQ(bar->tabText(0), "Metric to Feet and Inches");
}

// The tab sizes are worked out once per caption; a new font must not leave
// the tabs at the sizes of the old one.
TEST(TwoLineTabWidgetTest, TabsFollowAChangeOfFont) {
    TwoLineTabWidget tabs;
    tabs.setFont(TabFont());
    for (const char* caption : {"Temperature", "Weight"}) {
        tabs.addTab(new QWidget, caption);
    }
    tabs.show();
    QTabBar* bar = tabs.tabBar();
    const QSize small = bar->tabRect(0).size();

    tabs.setFont(TabFont(19.5));
    // Resizing to the new size hint makes the bar lay out with the new font before its tab is
    // measured.
    tabs.resize(tabs.sizeHint());

    const QSize large = bar->tabRect(0).size();
    const QFontMetrics metrics(bar->font());
    EXPECT_GT(large.width(), small.width());
    EXPECT_GT(large.height(), small.height());
    // The larger tab must hold the one-word caption on a single line and be at least two lines
    // tall.
    EXPECT_LE(metrics.horizontalAdvance("Temperature"), large.width());
    EXPECT_GE(large.height(), 2 * metrics.lineSpacing());
}

// Shift+Tab from a page's first box puts the keyboard on the tab strip; the
// user must see that it is there.
TEST(TwoLineTabWidgetTest, TheTabInFrontShowsTheKeyboardFocus) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* tabs = new TwoLineTabWidget;
    tabs->setFont(TabFont());
    for (const char* caption : {"Temperature", "Weight"}) {
        tabs->addTab(new QWidget, caption);
    }
    auto* box = new QLineEdit;
    layout->addWidget(tabs);
    layout->addWidget(box);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTabBar* bar = tabs->tabBar();

    // setFocus gives the box the focus without the keyboard, so the first grab shows the bar
    // unmarked.
    box->setFocus();
    const QImage unfocused = bar->grab().toImage();
    // By the keyboard: styles mark only a focus that the keyboard moved.
    QTest::keyClick(box, Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_TRUE(bar->hasFocus());
    const QImage focused = bar->grab().toImage();

    // The two grabs are compared pixel by pixel, and the union of all changed pixels gives the
    // area that the focus mark took.
    ASSERT_EQ(focused.size(), unfocused.size());
    QRect changed;
    for (int y = 0; y < focused.height(); ++y) {
        for (int x = 0; x < focused.width(); ++x) {
            if (focused.pixel(x, y) != unfocused.pixel(x, y)) {
                changed |= QRect(x, y, 1, 1);
            }
        }
    }
    EXPECT_FALSE(changed.isEmpty());
    const QRect front = bar->tabRect(bar->currentIndex()).translated(-bar->rect().topLeft());
    // Grabbed images are in device pixels, so the front tab's rectangle is scaled by the image's
    // ratio before the changes are required to lie inside it.
    const qreal ratio = focused.devicePixelRatio();
    EXPECT_TRUE(QRect(front.topLeft() * ratio, front.size() * ratio).contains(changed));
}

}  // namespace
}  // namespace platform

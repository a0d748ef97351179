/*
 * Checks the startup splash: label text, alignment and fit, its layout inside Frame1 with a raised
 * edge around it, what a screen reader hears, and early closing. The early-close fixture shows the
 * splash and keeps a QPointer to its top-level widget. After each input it expects either that
 * Splash::window() is null, the widget hidden and later deleted, or that the splash is still
 * shown. Letters, digits, Space, Enter and Escape close it, as does a left click on bare frame.
 * The other keys tested, right clicks, and clicks that start on a label or the picture leave it
 * shown.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "platform/window.h"
#include "shell/startup/splash.h"

namespace startup {
namespace {

struct LabelCase {
    std::string name;
    QString text;
    Qt::Alignment horizontal;
};

void PrintTo(const LabelCase& row, std::ostream* out) {
    *out << row.name;
}

// gtest builds a fresh fixture for each row, so every label check gets its own splash, never
// shown.
class SplashLabelTest : public ::testing::TestWithParam<LabelCase> {
  protected:
    Splash splash;
};

TEST_P(SplashLabelTest, ShowsItsTextWholeWithItsAlignment) {
    const auto& row = GetParam();
    // The version text is set first because without it the label holds only the bare word.
    splash.setVersionText("Version 4.2.4");
    QLabel* label = splash.window()->label(row.name);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->objectName().toStdString(), row.name);
    EXPECT_EQ(label->text(), row.text);
    // Only the horizontal bits are compared, so any vertical alignment passes.
    EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask, row.horizontal);
    // Italic letters reach past their advance; the drawn extent must fit too.
    const QFontMetrics metrics(label->font());
    const int extent = std::max(metrics.horizontalAdvance(label->text()),
                                metrics.boundingRect(label->text()).width());
    EXPECT_LE(extent, label->width());
}

const std::vector<LabelCase> kLabels{
    {"Label1", "Loading...", Qt::AlignHCenter},
    {"lblCompanyProduct", "Zorbel's", Qt::AlignHCenter},
    {"lblProductName", "Drubin", Qt::AlignHCenter},
    {"Label3", "Converter", Qt::AlignHCenter},
    {"lblVersion", "Version 4.2.4", Qt::AlignRight},
    {"lblCopyright", QString::fromUtf8("Copyright \u00a9 2026 Zorbel's"), Qt::AlignHCenter},
    {"lblCompany", "Zorbel's Model Works", Qt::AlignHCenter},
    {"lblWarning", "", Qt::AlignHCenter},
};

INSTANTIATE_TEST_SUITE_P(Labels, SplashLabelTest, ::testing::ValuesIn(kLabels),
                         [](const auto& info) { return info.param.name; });

// The window stays hidden until show() is called. Every named control must be a direct child of
// Frame1 and lie wholly inside its rectangle.
TEST(SplashLayout, IsAFramelessWindowWithEverythingInFrame1) {
    Splash splash;
    QWidget* window = splash.window()->widget();
    EXPECT_EQ(window->objectName(), "frmSplash");
    EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_FALSE(window->isVisible());

    QWidget* frame = splash.window()->control("Frame1");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->window(), window);
    for (const char* name : {"Label1", "lblCompanyProduct", "lblProductName", "Label3",
                             "lblVersion", "lblCopyright", "lblCompany", "lblWarning", "imgLogo"}) {
        QWidget* control = splash.window()->control(name);
        ASSERT_NE(control, nullptr) << name;
        EXPECT_EQ(control->parentWidget(), frame) << name;
        EXPECT_TRUE(frame->rect().contains(control->geometry())) << name;
    }
}

TEST(SplashLayout, RaisedEdgeRunsRoundTheWindowOutsideFrame1) {
    Splash splash;
    const QWidget* frame = splash.window()->control("Frame1");
    const QRect client = frame->parentWidget()->rect();
    QRect covered;
    // QRect's |= keeps the bounding rectangle, so equality with the client area shows that the
    // eight pieces together touch every side, not that they cover every pixel.
    for (int index = 0; index < 8; ++index) {
        const std::string name = "SplashEdge(" + std::to_string(index) + ")";
        const QWidget* edge = splash.window()->control(name);
        ASSERT_NE(edge, nullptr) << name;
        EXPECT_TRUE(client.contains(edge->geometry())) << name;
        EXPECT_FALSE(edge->geometry().intersects(frame->geometry())) << name;
        covered |= edge->geometry();
    }
    EXPECT_EQ(covered, client) << "the edge reaches every side";
}

// A screen reader meets the splash before anything else of the program.
TEST(SplashLayout, IsSpokenAsTheProgramLoadingWithItsVersion) {
    Splash splash;
    splash.setVersionText("Version 4.2.4");
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(splash.window()->widget());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), "Loading Drubin Converter");
    QAccessibleInterface* version =
        QAccessible::queryAccessibleInterface(splash.window()->label("lblVersion"));
    EXPECT_EQ(version->text(QAccessible::Name), "Version 4.2.4");
}

TEST(SplashLayout, VersionLabelSaysVersionUntilTheTextIsSet) {
    Splash splash;
    // Without setVersionText the label keeps its layout text.
    EXPECT_EQ(splash.window()->label("lblVersion")->text(), "Version");
}

// A shown splash and a watch on its top-level widget, to see it go.
class SplashEarlyCloseTest : public ::testing::Test {
  protected:
    // Waiting for exposure lets the window receive the key and mouse events the tests send.
    void SetUp() override {
        splash.show();
        window = splash.window()->widget();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.data()));
    }

    QWidget* frame() const { return splash.window()->control("Frame1"); }

    // A point of Frame1 with none of its labels or picture under it.
    QPoint bareFramePoint() const {
        // The point is 12 pixels in from the right edge at mid-height. The loop fails the test if
        // any child covers it, so a layout change cannot make the click land on a label.
        const QPoint point(frame()->width() - 12, frame()->height() / 2);
        for (const QWidget* control : frame()->findChildren<QWidget*>()) {
            EXPECT_FALSE(control->geometry().contains(point))
                << control->objectName().toStdString();
        }
        return point;
    }

    // Closing happens in two steps. At once window() is null and the widget hidden, but deletion
    // is deferred: the QPointer turns null only after the posted deferred-delete event is
    // delivered.
    void expectClosedAndUnloaded() {
        EXPECT_EQ(splash.window(), nullptr);
        ASSERT_FALSE(window.isNull());
        EXPECT_FALSE(window->isVisible()) << "hidden at once";
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(window.isNull()) << "unloaded once the event is handled";
    }

    // Pending events are handled first, so a close that was posted rather than done at once would
    // still show up.
    void expectStillShown() {
        QCoreApplication::processEvents();
        ASSERT_NE(splash.window(), nullptr);
        EXPECT_TRUE(window->isVisible());
    }

    Splash splash;
    QPointer<QWidget> window;
};

struct KeyCase {
    std::string name;
    Qt::Key key;
    bool closes;
};

void PrintTo(const KeyCase& row, std::ostream* out) {
    *out << row.name;
}

class SplashKeyTest : public SplashEarlyCloseTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(SplashKeyTest, OnlyKeysThatProduceACharacterClose) {
    QTest::keyClick(window.data(), GetParam().key);
    if (GetParam().closes) {
        expectClosedAndUnloaded();
    } else {
        expectStillShown();
    }
}

const std::vector<KeyCase> kKeys{
    {"LetterCloses", Qt::Key_A, true},       {"DigitCloses", Qt::Key_7, true},
    {"SpaceCloses", Qt::Key_Space, true},    {"EnterCloses", Qt::Key_Return, true},
    {"EscapeCloses", Qt::Key_Escape, true},  {"ArrowStays", Qt::Key_Left, false},
    {"FunctionKeyStays", Qt::Key_F5, false}, {"ShiftAloneStays", Qt::Key_Shift, false},
    {"HomeStays", Qt::Key_Home, false},
};

INSTANTIATE_TEST_SUITE_P(Keys, SplashKeyTest, ::testing::ValuesIn(kKeys),
                         [](const auto& info) { return info.param.name; });

TEST_F(SplashEarlyCloseTest, ClickOnTheBareFrameCloses) {
    QTest::mouseClick(frame(), Qt::LeftButton, {}, bareFramePoint());
    expectClosedAndUnloaded();
}

TEST_F(SplashEarlyCloseTest, RightClickOnTheFrameStays) {
    QTest::mouseClick(frame(), Qt::RightButton, {}, bareFramePoint());
    expectStillShown();
}

TEST_F(SplashEarlyCloseTest, ClickOnALabelOrThePictureStays) {
    for (const char* name : {"lblProductName", "lblVersion", "imgLogo"}) {
        SCOPED_TRACE(name);
        QTest::mouseClick(splash.window()->control(name), Qt::LeftButton);
        expectStillShown();
    }
}

// A close needs both the press and the release on bare frame; a release there after a press on a
// label is not taken as a click.
TEST_F(SplashEarlyCloseTest, PressOnALabelReleasedOnTheFrameStays) {
    QWidget* label = splash.window()->control("lblProductName");
    QTest::mousePress(label, Qt::LeftButton);
    QTest::mouseRelease(frame(), Qt::LeftButton, {}, bareFramePoint());
    expectStillShown();
}

// Closing through QWidget::close must follow the same path as a key, ending with the widget
// deleted.
TEST_F(SplashEarlyCloseTest, ClosedByTheWindowSystemItIsUnloadedAlike) {
    window->close();
    expectClosedAndUnloaded();
}

// After an early close, show() must not bring the splash back; window() stays null.
TEST_F(SplashEarlyCloseTest, ClosedSplashIsNotShownAgain) {
    QTest::keyClick(window.data(), Qt::Key_X);
    splash.show();
    expectClosedAndUnloaded();
}

// The second key goes to a widget already hidden and awaiting deletion, and must not change the
// outcome.
TEST_F(SplashEarlyCloseTest, SecondKeyAfterClosingIsHarmless) {
    QTest::keyClick(window.data(), Qt::Key_X);
    QTest::keyClick(window.data(), Qt::Key_Y);
    expectClosedAndUnloaded();
}

}  // namespace
}  // namespace startup

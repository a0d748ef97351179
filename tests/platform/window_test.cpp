/*
 * Checks a Window's behaviour once it is built. This covers button arrays with sparse indices and
 * one handler each, showing, centring, activation, hiding and enabling. It also covers the default
 * and cancel keys, the close path, destroying a Window from inside its own events, and fixed outer
 * sizes in twips. kButtonsWindow holds two arrays with gaps in their indices. kDialog is a small
 * dialog whose cmdOK is both its default and its cancel button, and kSplash has the same controls
 * without a title bar. WindowTest keeps its Window in a unique_ptr so handlers can destroy it
 * mid-event.
 */
#include <gtest/gtest.h>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/window.h"

namespace platform {
namespace {

// BtnClear has indices 0, 5 and 6, so an index is a label, not a position; BtnExit also has index
// 5 but is a separate array.
constexpr std::array kPageButtons{
    ControlSpec{.name = "BtnClear",
                .index = 0,
                .kind = Kind::Button,
                .caption = "Clear Number",
                .rect = {120, 120, 1200, 375}},
    ControlSpec{.name = "BtnClear",
                .index = 5,
                .kind = Kind::Button,
                .caption = "Clear",
                .rect = {120, 600, 1200, 375}},
    ControlSpec{.name = "BtnClear",
                .index = 6,
                .kind = Kind::Button,
                .caption = "Clear",
                .rect = {120, 1080, 1060, 375}},
    ControlSpec{.name = "BtnExit",
                .index = 5,
                .kind = Kind::Button,
                .caption = "Exit",
                .rect = {1500, 120, 1200, 375}},
};

constexpr WindowSpec kButtonsWindow{.name = "Form1",
                                    .caption = "Drubin Converter",
                                    .clientWidth = 3000,
                                    .clientHeight = 1600,
                                    .controls = kPageButtons};

class ButtonArrayTest : public ::testing::TestWithParam<int> {
  protected:
    Window window{kButtonsWindow};
};

// The handler gets the clicked member's index; BtnExit's handler must stay silent even though
// BtnExit(5) shares index 5 with BtnClear(5).
TEST_P(ButtonArrayTest, AClickDeliversTheMembersIndexToTheArraysOneHandler) {
    std::vector<int> clears;
    std::vector<int> exits;
    window.buttons("BtnClear").onClick([&clears](int index) { clears.push_back(index); });
    window.buttons("BtnExit").onClick([&exits](int index) { exits.push_back(index); });

    QTest::mouseClick(window.buttons("BtnClear").member(GetParam()), Qt::LeftButton);

    EXPECT_EQ(clears, std::vector<int>{GetParam()});
    EXPECT_TRUE(exits.empty());
}

INSTANTIATE_TEST_SUITE_P(Members, ButtonArrayTest, ::testing::Values(0, 5, 6),
                         [](const auto& info) { return "Index" + std::to_string(info.param); });

// BtnClear has three members but no index 1, so member(1) throws; BtnExit's only member is 5, so
// member(0) throws as well.
TEST(ButtonArrayLookupTest, AMemberIsReachedByItsIndexOnly) {
    Window window{kButtonsWindow};
    EXPECT_EQ(window.buttons("BtnClear").member(5)->objectName(), "BtnClear(5)");
    EXPECT_THROW(window.buttons("BtnClear").member(1), std::out_of_range);
    EXPECT_THROW(window.buttons("BtnExit").member(0), std::out_of_range);
}

constexpr std::array kDialogControls{
    ControlSpec{
        .name = "lblTitle", .kind = Kind::Label, .caption = "About", .rect = {120, 120, 3000, 300}},
    ControlSpec{.name = "cmdOK",
                .kind = Kind::Button,
                .caption = "OK",
                .rect = {120, 600, 1200, 375},
                .defaultButton = true,
                .cancelButton = true},
    ControlSpec{.name = "txtNote", .kind = Kind::TextBox, .rect = {120, 1100, 3000, 300}},
    ControlSpec{.name = "cmdSysInfo",
                .kind = Kind::Button,
                .caption = "&System Info...",
                .rect = {1500, 600, 1500, 375}},
};

constexpr WindowSpec kDialog{.name = "frmAbout",
                             .caption = "About",
                             .clientWidth = 4200,
                             .clientHeight = 1500,
                             .controls = kDialogControls};

// Reuses the dialog's controls; titleBar = false makes the window frameless.
constexpr WindowSpec kSplash{.name = "frmSplash",
                             .clientWidth = 8700,
                             .clientHeight = 4400,
                             .titleBar = false,
                             .controls = kDialogControls};

class WindowTest : public ::testing::Test {
  protected:
    // Waits until the window system activates the window, which the key and activation checks
    // depend on.
    void showActive(Window& shown) {
        shown.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(shown.widget()));
    }

    // Held by pointer so tests and handlers can destroy the Window while Qt is delivering one of
    // its events.
    std::unique_ptr<Window> window = std::make_unique<Window>(kDialog);
    // Counts cmdOK clicks for handlers that capture this.
    int okClicks = 0;
};

TEST_F(WindowTest, IsCreatedHiddenAndShownWithoutBlocking) {
    EXPECT_FALSE(window->widget()->isVisible());

    window->show();

    EXPECT_TRUE(window->widget()->isVisible());
}

// Allows 40 pixels of Manhattan distance for frame sizes and rounding.
TEST_F(WindowTest, IsCentredOnTheScreenWhenFirstShown) {
    showActive(*window);

    const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
    const QPoint windowCentre = window->widget()->frameGeometry().center();
    EXPECT_LE((screenCentre - windowCentre).manhattanLength(), 40);
}

// other was shown last and is active; calling show on the already visible dialog must raise and
// activate it again.
TEST_F(WindowTest, ShowingAVisibleWindowBringsItToTheFrontAndActivatesIt) {
    Window other{kSplash};
    showActive(*window);
    showActive(other);

    window->show();

    EXPECT_TRUE(QTest::qWaitForWindowActive(window->widget()));
    EXPECT_EQ(QApplication::activeWindow(), window->widget());
}

TEST_F(WindowTest, HideAndCaption) {
    window->show();
    window->setCaption("About Drubin Converter");
    window->hide();

    EXPECT_FALSE(window->widget()->isVisible());
    EXPECT_EQ(window->widget()->windowTitle(), "About Drubin Converter");
}

TEST_F(WindowTest, ADisabledWindowTakesNoClicks) {
    int clicks = 0;
    QObject::connect(window->button("cmdOK"), &QPushButton::clicked, [&clicks] { ++clicks; });
    window->setEnabled(false);

    // A disabled window drops the click, and re-enabling restores it.
    QTest::mouseClick(window->button("cmdOK"), Qt::LeftButton);

    EXPECT_EQ(clicks, 0);
    window->setEnabled(true);
    QTest::mouseClick(window->button("cmdOK"), Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
}

struct KeyCase {
    const char* name;
    Qt::Key key;
};

class DefaultButtonTest : public WindowTest, public ::testing::WithParamInterface<KeyCase> {};

// cmdOK is both default and cancel, so Return, keypad Enter and Esc typed into the text box all
// click it once.
TEST_P(DefaultButtonTest, TheKeyClicksTheDefaultAndCancelButton) {
    QObject::connect(window->button("cmdOK"), &QPushButton::clicked, [this] { ++okClicks; });
    showActive(*window);
    window->textBox("txtNote")->setFocus();

    QTest::keyClick(window->textBox("txtNote"), GetParam().key);

    EXPECT_EQ(okClicks, 1);
}

// Return on a focused button clicks that button, not the default.
TEST_F(WindowTest, EnterOnAnotherFocusedButtonClicksThatButton) {
    int sysInfoClicks = 0;
    QObject::connect(window->button("cmdOK"), &QPushButton::clicked, [this] { ++okClicks; });
    QObject::connect(window->button("cmdSysInfo"), &QPushButton::clicked,
                     [&sysInfoClicks] { ++sysInfoClicks; });
    showActive(*window);
    window->button("cmdSysInfo")->setFocus();

    QTest::keyClick(window->button("cmdSysInfo"), Qt::Key_Return);

    EXPECT_EQ(sysInfoClicks, 1);
    EXPECT_EQ(okClicks, 0);
}

// Esc ignores focus and still goes to the cancel button.
TEST_F(WindowTest, EscOnAnotherFocusedButtonStillClicksTheCancelButton) {
    QObject::connect(window->button("cmdOK"), &QPushButton::clicked, [this] { ++okClicks; });
    showActive(*window);
    window->button("cmdSysInfo")->setFocus();

    QTest::keyClick(window->button("cmdSysInfo"), Qt::Key_Escape);

    EXPECT_EQ(okClicks, 1);
}

const KeyCase kKeys[] = {
    {"Return", Qt::Key_Return}, {"Enter", Qt::Key_Enter}, {"Esc", Qt::Key_Escape}};

INSTANTIATE_TEST_SUITE_P(Keys, DefaultButtonTest, ::testing::ValuesIn(kKeys),
                         [](const auto& info) { return std::string(info.param.name); });

// The close request is passed to the handler and the event is ignored, so the window stays open;
// whether it closes is the handler's decision.
TEST_F(WindowTest, ATitleBarCloseTakesTheWindowsOwnClosePath) {
    int closeRequests = 0;
    window->onCloseRequest([&closeRequests] { ++closeRequests; });
    window->show();

    QCloseEvent close;
    QApplication::sendEvent(window->widget(), &close);

    EXPECT_EQ(closeRequests, 1);
    EXPECT_FALSE(close.isAccepted());
    EXPECT_TRUE(window->widget()->isVisible());
}

TEST_F(WindowTest, TheClosePathMayDestroyTheWindow) {
    // The handler destroys the Window inside sendEvent, so close handling must not touch the
    // Window after the handler returns.
    window->onCloseRequest([this] { window.reset(); });
    window->show();
    QWidget* top = window->widget();

    QCloseEvent close;
    QApplication::sendEvent(top, &close);

    EXPECT_EQ(window, nullptr);
}

// The widget outlives its Window until the event loop deletes it. A close
// that arrives in that gap must reach nothing of the destroyed Window: it
// runs no handler and closes the widget plainly (AddressSanitizer reports a
// use after free should it still read the Window's parts).
TEST_F(WindowTest, ACloseAfterTheWindowIsGoneRunsNothingOfIt) {
    int closeRequests = 0;
    window->onCloseRequest([&closeRequests] { ++closeRequests; });
    window->show();
    const QPointer<QWidget> top = window->widget();
    window.reset();
    ASSERT_FALSE(top.isNull()) << "the widget should still wait for its deferred delete";

    top->show();
    EXPECT_TRUE(top->close());

    EXPECT_EQ(closeRequests, 0);
    EXPECT_FALSE(top->isVisible());
    // Flushing deferred deletes is what finally deletes the orphaned widget.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(top.isNull());
}

// With no onCloseRequest handler, a close simply hides the window.
TEST_F(WindowTest, WithoutAClosePathATitleBarCloseHidesTheWindow) {
    window->show();

    window->widget()->close();

    EXPECT_FALSE(window->widget()->isVisible());
}

TEST_F(WindowTest, AButtonHandlerMayDestroyItsWindow) {
    // The Window is destroyed while QTest is still delivering the click; its widget's deletion is
    // deferred, so the posted deletes are flushed afterwards.
    QObject::connect(window->button("cmdOK"), &QPushButton::clicked, [this] { window.reset(); });
    window->show();

    QTest::mouseClick(window->button("cmdOK"), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_EQ(window, nullptr);
}

TEST_F(WindowTest, ADestroyedWindowDisappearsAndIsDeletedByTheEventLoop) {
    QPointer<QWidget> top = window->widget();
    window->show();

    // Destroying the Window hides its widget at once, but the widget is deleted only when the
    // event loop handles DeferredDelete.
    window.reset();

    ASSERT_FALSE(top.isNull());
    EXPECT_FALSE(top->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(top.isNull());
}

TEST(WindowFrameTest, AWindowWithoutTitleBarIsFrameless) {
    Window splash{kSplash};
    EXPECT_TRUE(splash.widget()->windowFlags().testFlag(Qt::FramelessWindowHint));
    // 8700 / 15 = 580 and 4400 / 15 = 293.3, rounded to 293.
    EXPECT_EQ(splash.widget()->size(), QSize(580, 293));
}

TEST(WindowFrameTest, TheOuterSizeOfAFramelessWindowIsItsSize) {
    Window splash{kSplash};

    // For a frameless window the outer size is the widget's size: 8820 / 15 = 588 and 4515 / 15 =
    // 301.
    splash.setOuterSize(8820, 4515);

    EXPECT_EQ(splash.widget()->size(), QSize(588, 301));
    EXPECT_EQ(splash.widget()->minimumSize(), splash.widget()->maximumSize());
}

TEST(WindowFrameTest, TheOuterSizeLeavesRoomForTheFrameOfATitledWindow) {
    Window dialog{kDialog};
    const QSize layout = dialog.widget()->size();

    // 12000 × 9000 twips is 800 × 600 pixels outside; the frame and title bar take their share, so
    // the inside is smaller but still wider than the 280-pixel layout.
    dialog.setOuterSize(12000, 9000);

    const QSize inside = dialog.widget()->size();
    EXPECT_LT(inside.width(), 800);
    EXPECT_LT(inside.height(), 600);
    EXPECT_GT(inside.width(), layout.width());
    EXPECT_EQ(dialog.widget()->minimumSize(), dialog.widget()->maximumSize());
}

TEST(WindowFrameTest, AnOuterSizeTooSmallForTheLayoutNeverCutsItOff) {
    Window dialog{kDialog};
    const QSize layout = dialog.widget()->size();

    // 1500 × 600 twips is 100 × 40 pixels, smaller than the 280 × 100 layout, so the window keeps
    // its layout size.
    dialog.setOuterSize(1500, 600);

    EXPECT_EQ(dialog.widget()->size(), layout);
}

}  // namespace
}  // namespace platform

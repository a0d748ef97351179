/*
 * Tests the startup routine Main with the platform services swapped for fake clocks and an event
 * pump that records every pass of the startup wait. SetUp installs the fakes and TearDown restores
 * the saved services after the main window is destroyed. runMain calls Main and then flushes
 * deferred deletes, so windows that were unloaded are gone before a test looks for them. Each pass
 * records what it saw, runs the optional first-pass hook, handles the real pending events and then
 * moves the monotonic clock by the smaller of the requested length and stepPerPass. totalWait adds
 * up the same amounts, so it equals how far the fake clock moved during the wait.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/conversion_state.h"
#include "platform/services.h"
#include "shell/startup/startup.h"

namespace startup {
namespace {

// Returns the first top-level widget whose object name matches, or nullptr when none does.
QWidget* TopLevel(const QString& name) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == name) {
            return widget;
        }
    }
    return nullptr;
}

// A window that does not exist counts as not visible.
bool VisibleTopLevel(const QString& name) {
    const QWidget* widget = TopLevel(name);
    return widget != nullptr && widget->isVisible();
}

// What one pass of the wait saw.
struct WaitPass {
    // How long the wait asked to sleep in this pass.
    platform::Seconds longest;
    // Taken before the pass handles events, so a splash closed during the pass still counts as
    // visible in it.
    bool splashVisible;
    // True as soon as a top-level named Form1 exists, whether or not it is shown.
    bool mainWindowLoaded;
};

// Runs Main on fake clocks. The monotonic clock only moves while the wait
// sleeps, by at most `stepPerPass` a pass; every pass records what it saw and
// then handles the real pending events.
class StartupTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The copy lets TearDown put back the real services after the fakes below overwrite them.
        saved_ = platform::ProgramServices();
        platform::Services& services = platform::ProgramServices();
        // The lambdas read the fields at call time, so a test can set wallClock or stepPerPass
        // before runMain and Main sees the new values.
        services.secondsSinceMidnight = [this] { return wallClock; };
        services.monotonicNow = [this] { return now_; };
        // The order matters: the record comes first, then the hook, so its key press is handled in
        // the same pass; the clock moves last. With stepPerPass 0.5 and a request of 1.9 s, the
        // clock moves 0.5 s.
        services.processEventsFor = [this](platform::Seconds longest) {
            passes.push_back({longest, VisibleTopLevel("frmSplash"), TopLevel("Form1") != nullptr});
            if (duringFirstPass && passes.size() == 1) {
                duringFirstPass();
            }
            QCoreApplication::processEvents();
            now_ += std::min(longest, stepPerPass);
        };
        // A no-op, so ending the program only returns from Main and never stops the test process.
        services.endProgram = [] {};
    }

    void TearDown() override {
        // The window goes first; flushing deferred deletes then destroys anything it scheduled,
        // while the fake services are still installed.
        form1.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        platform::ProgramServices() = saved_;
    }

    void runMain() {
        form1 = Main(state);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Each term is min(longest, stepPerPass), exactly what processEventsFor added to the clock, so
    // this is the fake time the wait used.
    platform::Seconds totalWait() const {
        platform::Seconds total{0};
        for (const WaitPass& pass : passes) {
            total += std::min(pass.longest, stepPerPass);
        }
        return total;
    }

    float wallClock = 100.4F;
    // Longer than any wait, so by default a single pass sleeps the whole length.
    platform::Seconds stepPerPass{1000};
    // Runs once, during the first pass, after that pass is recorded and before its events are
    // handled.
    std::function<void()> duringFirstPass;
    std::vector<WaitPass> passes;
    Globals state;
    std::unique_ptr<Form1> form1;

  private:
    platform::Services saved_;
    platform::Seconds now_{5000};
};

TEST_F(StartupTest, EndsWithMainWindowShownFocusInInputValueAndSplashGone) {
    // A clock that never moves in the wait: one pass sleeps the whole length.
    runMain();
    ASSERT_NE(form1, nullptr);
    QWidget* main = form1->window().widget();
    EXPECT_EQ(TopLevel("Form1"), main);
    EXPECT_TRUE(main->isVisible());
    // The focus check below is only meaningful once the main window is the active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    EXPECT_EQ(QApplication::focusWidget(), form1->window().textBox("InputValue"));
    EXPECT_EQ(TopLevel("frmSplash"), nullptr) << "the splash is unloaded";
}

TEST_F(StartupTest, HelpMenuOpensTheAboutBox) {
    runMain();
    form1->window().menuItem("MnuHelpAbout")->trigger();
    QWidget* about = TopLevel("frmAbout");
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->isVisible());
    // The About box blocks the main window while it is open, and clicking cmdOK gives the input
    // back.
    EXPECT_FALSE(form1->window().widget()->isEnabled());
    QTest::mouseClick(about->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
    EXPECT_TRUE(form1->window().widget()->isEnabled());
}

TEST_F(StartupTest, SplashIsUpAndMainWindowNotYetLoadedWhileWaiting) {
    // A short step forces many passes, and every one of them must see the splash up with no Form1
    // yet.
    stepPerPass = platform::Seconds(0.25);
    runMain();
    ASSERT_FALSE(passes.empty());
    for (const WaitPass& pass : passes) {
        EXPECT_TRUE(pass.splashVisible);
        EXPECT_FALSE(pass.mainWindowLoaded);
    }
}

TEST_F(StartupTest, SplashShowsTheVersionTextFromItsFirstShow) {
    // Records lblVersion's text when the splash is first shown.
    class FirstShowWatch : public QObject {
      public:
        QString versionAtFirstShow;
        bool shown = false;

      protected:
        // It is installed on the application, so it sees the Show event of every object before
        // delivery and returns false so that the event still goes through.
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (!shown && event->type() == QEvent::Show && watched->objectName() == "frmSplash") {
                shown = true;
                const auto* label = watched->findChild<QLabel*>("lblVersion");
                versionAtFirstShow = label ? label->text() : QString();
            }
            return false;
        }
    } watch;
    qApp->installEventFilter(&watch);
    runMain();
    // Removed right after Main, before the watch on the stack goes out of scope.
    qApp->removeEventFilter(&watch);
    ASSERT_TRUE(watch.shown);
    EXPECT_EQ(watch.versionAtFirstShow, "Version 4.2.4");
}

struct ReadingCase {
    std::string name;
    float secondsSinceMidnight;
    double expectedWait;
};

// Lets gtest print only the case name when a parameter is shown in a failure.
void PrintTo(const ReadingCase& row, std::ostream* out) {
    *out << row.name;
}

class StartupWaitTest : public StartupTest, public ::testing::WithParamInterface<ReadingCase> {};

// The wall clock is read in single precision, so near midnight the reading is
// only good to 1/128 s; the wait follows the reading it got.
TEST_P(StartupWaitTest, WaitsAsLongAsTheClockReadingSays) {
    wallClock = GetParam().secondsSinceMidnight;
    // With 0.3 s steps, a 1.9 s wait takes seven passes: 6 × 0.3 plus 0.1.
    stepPerPass = platform::Seconds(0.3);
    runMain();
    EXPECT_NEAR(totalWait().count(), GetParam().expectedWait, 0.01);
    EXPECT_TRUE(form1->window().widget()->isVisible());
}

// Near 86400 a float has a spacing of 1/128 s, so 86399.99F is stored as 86399.9921875, and the
// wait follows that stored value.
const std::vector<ReadingCase> kReadings{
    {"At100_4For1_9", 100.4F, 1.9},
    {"At100_6For2_7", 100.6F, 2.7},
    {"At100_5For1_8", 100.5F, 1.8},
    {"At101_5For2_8", 101.5F, 2.8},
    {"JustBeforeMidnightFor2_7", 86399.6F, 2.7},
    {"HalfSecondBeforeMidnightFor2_8", 86399.5F, 2.8},
    {"LastReadingBeforeMidnightFor2_3", 86399.99F, 2.3},
};

INSTANTIATE_TEST_SUITE_P(Readings, StartupWaitTest, ::testing::ValuesIn(kReadings),
                         [](const auto& info) { return info.param.name; });

TEST_F(StartupTest, KeyPressClosesTheSplashAtOnceButTheWaitRunsItsFullLength) {
    stepPerPass = platform::Seconds(0.5);
    QPointer<QWidget> splash;
    // The QPointer becomes null once the splash is destroyed, which is how the end of the test
    // knows that it was unloaded.
    duringFirstPass = [&splash] {
        splash = TopLevel("frmSplash");
        ASSERT_NE(splash, nullptr);
        QTest::keyClick(splash.data(), Qt::Key_Space);
    };
    runMain();

    ASSERT_EQ(passes.size(), 4u) << "0.5 + 0.5 + 0.5 + 0.4 s";
    EXPECT_NEAR(totalWait().count(), 1.9, 1e-3);
    EXPECT_TRUE(passes[0].splashVisible);
    for (std::size_t i = 1; i < passes.size(); ++i) {
        EXPECT_FALSE(passes[i].splashVisible) << "pass " << i;
    }
    for (const WaitPass& pass : passes) {
        EXPECT_FALSE(pass.mainWindowLoaded);
    }
    EXPECT_TRUE(splash.isNull()) << "unloaded";
    EXPECT_TRUE(form1->window().widget()->isVisible());
    EXPECT_EQ(TopLevel("frmSplash"), nullptr) << "not shown again";
}

}  // namespace
}  // namespace startup

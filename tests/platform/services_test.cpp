/*
 * Tests the platform services: the text built from a program version, the version the program
 * reports, and what DesktopServices does when it shows a message, ends the program, processes
 * events and reads its clocks. The message box test reads the open box from a zero-delay timer,
 * which fires inside the box's own event loop. It then presses OK so that showMessage returns.
 */
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <string>

#include "platform/services.h"

namespace platform {
namespace {

struct VersionCase {
    const char* name;
    ProgramVersion version;
    const char* text;
};

class VersionTextTest : public ::testing::TestWithParam<VersionCase> {};

const VersionCase kVersions[] = {
    {"ThisRelease", {4, 2, 4}, "Version 4.2.4"},
    {"SeveralDigits", {10, 0, 123}, "Version 10.0.123"},
    {"AllZero", {0, 0, 0}, "Version 0.0.0"},
};

TEST_P(VersionTextTest, JoinsTheNumbersWithPoints) {
    EXPECT_EQ(VersionText(GetParam().version), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Versions, VersionTextTest, ::testing::ValuesIn(kVersions),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ProgramVersionTest, IsTheProjectsVersion) {
    const ProgramVersion version = CurrentVersion();
    EXPECT_EQ(version.major, 4);
    EXPECT_EQ(version.minor, 2);
    EXPECT_EQ(version.revision, 4);
    EXPECT_EQ(VersionText(version), "Version 4.2.4");
}

TEST(ServicesTest, TheMessageBoxHasTheTextOneOkButtonNoIconAndTheProgramsTitle) {
    QString text;
    QString title;
    // These start from values the box should not have, so the expectations pass only if the timer
    // really read the box.
    QMessageBox::Icon icon = QMessageBox::Warning;
    qsizetype buttons = 0;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // With no modal box there is nothing to read, so the failure is reported and the values
        // keep their start values.
        if (!box) {
            ADD_FAILURE() << "no message box on screen";
            return;
        }
        text = box->text();
        title = box->windowTitle();
        icon = box->icon();
        buttons = box->buttons().size();
        // Closing the box lets showMessage return to the checks below.
        box->button(QMessageBox::Ok)->click();
    });

    DesktopServices().showMessage("System Information Is Unavailable At This Time");

    EXPECT_EQ(text, "System Information Is Unavailable At This Time");
    EXPECT_EQ(title, "Drubin Converter");
    EXPECT_EQ(icon, QMessageBox::NoIcon);
    EXPECT_EQ(buttons, 1);
}

TEST(ServicesTest, EndingTheProgramStopsTheEventLoopWithExitCodeZero) {
    QTimer::singleShot(0, [] { DesktopServices().endProgram(); });
    // If endProgram does not stop the loop, this timer ends it with code 1 after five seconds, so
    // the test fails rather than hangs.
    QTimer::singleShot(5000, [] { QCoreApplication::exit(1); });

    EXPECT_EQ(QCoreApplication::exec(), 0);
}

TEST(ServicesTest, ProcessingEventsHandlesThosePendingEvenWithoutWaiting) {
    bool handled = false;
    QTimer::singleShot(0, [&handled] { handled = true; });

    // A zero wait must still run the timer that is already due.
    DesktopServices().processEventsFor(Seconds(0));

    EXPECT_TRUE(handled);
}

TEST(ServicesTest, ProcessingEventsWaitsForAnEventThatArrivesLater) {
    bool handled = false;
    QTimer::singleShot(30, [&handled] { handled = true; });
    const Services services = DesktopServices();

    // Waits for the timer's event rather than returning with nothing pending;
    // a few rounds in case another event wakes the wait first.
    for (int round = 0; round < 20 && !handled; ++round) {
        services.processEventsFor(Seconds(10));
    }

    EXPECT_TRUE(handled);
}

TEST(ServicesTest, TheMonotonicClockNeverGoesBack) {
    const Services services = DesktopServices();
    Seconds previous = services.monotonicNow();
    // Each of 1000 readings is compared with the one before it.
    for (int reading = 0; reading < 1000; ++reading) {
        const Seconds now = services.monotonicNow();
        EXPECT_GE(now, previous);
        previous = now;
    }
}

TEST(ServicesTest, SecondsSinceMidnightLieWithinADay) {
    const float seconds = DesktopServices().secondsSinceMidnight();
    EXPECT_GE(seconds, 0.0F);
    // A day holds 86400 seconds, so midnight itself reads 0 and the last instant stays below
    // 86400.
    EXPECT_LT(seconds, 86400.0F);
}

}  // namespace
}  // namespace platform

/*
 * Gives the desktop form of each service and builds the version text; ProgramServices() makes one
 * shared table on its first call.
 */
#include "platform/services.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QMessageBox>
#include <QTime>
#include <QTimer>
#include <array>
#include <charconv>

#include "platform/qt_text.h"

namespace platform {
namespace {

void ShowMessage(std::string_view text) {
    QMessageBox box(QMessageBox::NoIcon, Shown(kApplicationTitle), Shown(text),
                    QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

void EndProgram() {
    QCoreApplication::exit(0);
}

float SecondsSinceMidnight() {
    constexpr float kMillisecondsPerSecond = 1000.0F;
    // At 12:34:56.500 the count is 45296500 ms, which gives 45296.5 seconds.
    return static_cast<float>(QTime::currentTime().msecsSinceStartOfDay()) / kMillisecondsPerSecond;
}

Seconds MonotonicNow() {
    return std::chrono::duration_cast<Seconds>(std::chrono::steady_clock::now().time_since_epoch());
}

void ProcessEventsFor(Seconds longest) {
    // Events already waiting are handled first, even when longest is zero or negative.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    // duration_cast truncates, so 0.0009 seconds becomes 0 ms and no wait follows.
    const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(longest);
    if (milliseconds.count() <= 0) {
        return;
    }
    // The timer is the event that ends the sleep when nothing else comes.
    QTimer wakeUp;
    wakeUp.setSingleShot(true);
    wakeUp.start(milliseconds);
    // A single pass that waits at most once, so it can return before longest has passed.
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

void AppendNumber(std::string& text, int number) {
    // Sixteen characters hold any 32-bit int, the longest being -2147483648 at eleven.
    std::array<char, 16> digits{};
    const auto [end, error] = std::to_chars(digits.data(), digits.data() + digits.size(), number);
    text.append(digits.data(), end);
}

}  // namespace

ProgramVersion CurrentVersion() {
    return {DRUBIN_VERSION_MAJOR, DRUBIN_VERSION_MINOR, DRUBIN_VERSION_REVISION};
}

std::string VersionText(const ProgramVersion& version) {
    std::string text = "Version ";
    AppendNumber(text, version.major);
    text += '.';
    AppendNumber(text, version.minor);
    text += '.';
    AppendNumber(text, version.revision);
    return text;
}

Services DesktopServices() {
    return {ShowMessage, EndProgram, SecondsSinceMidnight, MonotonicNow, ProcessEventsFor};
}

Services& ProgramServices() {
    // Made once from DesktopServices(), and every call returns the same object.
    static Services services = DesktopServices();
    return services;
}

}  // namespace platform

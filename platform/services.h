#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

inline constexpr std::string_view kApplicationTitle = "Drubin Converter";

struct ProgramVersion {
    int major = 0;
    int minor = 0;
    int revision = 0;
};

// The numbers of the build (4, 2, 4), taken from the project's version.
ProgramVersion CurrentVersion();

// "Version 4.2.4": "Version " and the three numbers joined by ".".
std::string VersionText(const ProgramVersion& version);

using Seconds = std::chrono::duration<double>;

// The desktop services the program uses, as replaceable functions: tests put
// fakes in, the program uses DesktopServices().
struct Services {
    // A text, one OK button, no icon, the program's title as caption; returns on OK.
    std::function<void(std::string_view text)> showMessage;
    // Ends the program: the event loop stops with exit code 0.
    std::function<void()> endProgram;
    // Local time of day in seconds since midnight.
    std::function<float()> secondsSinceMidnight;
    // A clock that never goes back, in seconds from an arbitrary start.
    std::function<Seconds()> monotonicNow;
    // Handles the pending events, then sleeps until a new event arrives or
    // `longest` has passed, whichever is first, and handles what arrived.
    std::function<void(Seconds longest)> processEventsFor;
};

Services DesktopServices();

// The services in use by the program; tests may replace single members.
Services& ProgramServices();

}  // namespace platform

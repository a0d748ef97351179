#pragma once

#include <functional>
#include <string>

namespace startup {

// Looks up an environment variable; nullptr when it is not set.
using EnvironmentLookup = std::function<const char*(const char* name)>;

// Whether an X server answers at the given display name.
using XServerProbe = std::function<bool(const char* display)>;

// Why Qt could not show a window here, as one line for stderr, or empty when
// it can. Qt aborts on both: no display named at all (no DISPLAY, no
// WAYLAND_DISPLAY, no platform plugin named outright such as offscreen), and
// an X display that does not answer. An empty variable counts as unset.
std::string DisplayProblem(const EnvironmentLookup& environment, const XServerProbe& answers);

// Connects to the X server of `display` and disconnects at once.
bool XServerAnswers(const char* display);

}  // namespace startup

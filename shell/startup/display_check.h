#pragma once

#include <functional>
#include <string_view>

namespace startup {

// Looks up an environment variable; nullptr when it is not set.
using EnvironmentLookup = std::function<const char*(const char* name)>;

// Whether Qt has somewhere to put a window: an X or Wayland display, or a
// platform plugin named outright (such as offscreen). An empty value counts as unset.
bool HasDisplay(const EnvironmentLookup& environment);

// The one sentence the program prints when there is no display.
std::string_view NoDisplayMessage();

}  // namespace startup

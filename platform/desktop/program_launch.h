#pragma once

#include <string>

namespace platform::desktop {

// Starts the program at path and returns without waiting for it. The path is
// the program itself, passed without a shell and with no arguments, so
// nothing in it is split or interpreted. False when the program did not start.
bool LaunchProgram(const std::string& path);

}  // namespace platform::desktop

#pragma once

#include <string>

namespace platform::desktop {

// Whether an ordinary file is at path: one that exists, is not a folder and is not hidden.
bool IsOrdinaryFile(const std::string& path);

// Whether a file this user may run is at path: one that exists, is not a
// folder and has execute permission.
bool IsExecutableFile(const std::string& path);

}  // namespace platform::desktop

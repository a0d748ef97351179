#pragma once

#include <string>

namespace platform::desktop {

// Whether an ordinary file is at path: one that exists, is not a folder and is not hidden.
bool IsOrdinaryFile(const std::string& path);

}  // namespace platform::desktop

#pragma once

#include "shell/about/system_information.h"

namespace about {

// This system's registry, file check, program launch and message box.
SystemInformationServices DesktopSystemInformation();

}  // namespace about

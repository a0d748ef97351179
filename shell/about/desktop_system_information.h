#pragma once

#include "shell/about/system_information.h"

namespace about {

// The system-information tool of this system: on Windows the one its registry
// names, elsewhere one found on the search path.
const SystemInformationTool& ThisSystemsTool();

// This system's tool, program launch and message box.
SystemInformationServices DesktopSystemInformation();

}  // namespace about

#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "language/translation.h"
#include "shell/about/system_information_tool.h"

namespace about {

inline constexpr std::string_view kSystemInformationUnavailable =
    N_("System Information Is Unavailable At This Time");

// What the system-information launcher works through, so that every path
// through it can be driven with fakes.
struct SystemInformationServices {
    const SystemInformationTool& tool;
    std::function<bool(const std::string& path)> launchProgram;  // false: did not start
    std::function<void(const std::string& text)> showMessage;    // blocks until OK
};

// Starts the system-information tool, or tells the user it cannot.
void StartSysInfo(const SystemInformationServices& services);

}  // namespace about

#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/desktop/registry.h"

namespace about {

inline constexpr std::string_view kSystemInformationUnavailable =
    "System Information Is Unavailable At This Time";

// What the system-information launcher works through, so that every path
// through it can be driven with fakes.
struct SystemInformationServices {
    platform::desktop::Registry& registry;
    std::function<bool(const std::string& path)> isOrdinaryFile;
    std::function<bool(const std::string& path)> launchProgram;  // false: did not start
    std::function<void(const std::string& text)> showMessage;    // blocks until OK
};

// Reads the value valueName of keyPath under root into keyValue: a string as
// it is stored less its terminating zero, a 32-bit number in decimal; a value
// of any other type leaves keyValue alone. False (and keyValue empty) when the
// key or the value is missing, the value holds no data or more than 1024 bytes.
bool GetKeyValue(platform::desktop::Registry& registry, platform::desktop::RegistryRoot root,
                 const std::string& keyPath, const std::string& valueName, std::string& keyValue);

// Starts the system-information tool named by the registry, or tells the user
// it cannot.
void StartSysInfo(const SystemInformationServices& services);

}  // namespace about

#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/desktop/registry.h"
#include "shell/about/system_information_tool.h"

namespace about {

// Reads the value valueName of keyPath under root into keyValue: a string as
// it is stored less its terminating zero, a 32-bit number in decimal; a value
// of any other type leaves keyValue alone. False (and keyValue empty) when the
// key or the value is missing, the value holds no data or more than 1024 bytes.
// The key is opened for reading only.
bool GetKeyValue(platform::desktop::Registry& registry, platform::desktop::RegistryRoot root,
                 const std::string& keyPath, const std::string& valueName, std::string& keyValue);

// The tool as Windows records it under HKEY_LOCAL_MACHINE: first the full path
// in "SOFTWARE\Microsoft\Shared Tools\MSINFO", value "PATH", taken as it is
// read; failing that, the folder in "SOFTWARE\Microsoft\Shared Tools Location",
// value "MSINFO", when an ordinary file "MSINFO32.EXE" lies in it.
class RegistryTool final : public SystemInformationTool {
  public:
    using FileCheck = std::function<bool(const std::string& path)>;

    RegistryTool(platform::desktop::Registry& registry, FileCheck isOrdinaryFile);

    std::optional<std::string> path() const override;

  private:
    platform::desktop::Registry& registry_;
    FileCheck isOrdinaryFile_;
};

}  // namespace about

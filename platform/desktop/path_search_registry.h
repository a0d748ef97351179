#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "platform/desktop/registry.h"

namespace platform::desktop {

// System-information programs of Linux desktops, most wanted first.
inline constexpr std::array<std::string_view, 5> kSystemInformationPrograms = {
    "hardinfo2", "hardinfo", "kinfocenter", "lshw-gtk", "gnome-system-monitor"};

inline constexpr std::string_view kSystemInformationKey =
    "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
inline constexpr std::string_view kSystemInformationValue = "PATH";

// A registry for systems that have none: a read-only view holding one key,
// the system-information key of HKEY_LOCAL_MACHINE, whose "PATH" value is the
// full path of the first program of kSystemInformationPrograms found on the
// search path. The key exists only while such a program is installed; no
// other key exists. Key and value names compare without regard to case, as in
// the Windows registry.
class PathSearchRegistry final : public Registry {
  public:
    // searchPath: folders separated by ':', as in the PATH variable.
    explicit PathSearchRegistry(std::string searchPath);

    RegistryStatus openKey(RegistryRoot root, const std::string& path, std::uint32_t access,
                           RegistryKey& key) override;
    RegistryStatus queryValue(RegistryKey key, const std::string& name, std::uint32_t& type,
                              std::uint8_t* data, std::uint32_t& size) override;
    RegistryStatus closeKey(RegistryKey key) override;

  private:
    std::string searchPath_;
    std::map<RegistryKey, std::string> openKeys_;  // handle -> program path
    RegistryKey lastKey_ = 0;
};

}  // namespace platform::desktop

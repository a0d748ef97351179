#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "shell/about/system_information_tool.h"

namespace about {

// System-information programs of Linux desktops, most wanted first.
inline constexpr std::array<std::string_view, 5> kSystemInformationPrograms = {
    "hardinfo2", "hardinfo", "kinfocenter", "lshw-gtk", "gnome-system-monitor"};

// The tool on a system without a registry: the first program of
// kSystemInformationPrograms that is an executable file in a folder of the
// search path. A program earlier in the list wins over one in an earlier folder.
class SearchPathTool final : public SystemInformationTool {
  public:
    // searchPath: folders separated by ':', as in the PATH variable.
    explicit SearchPathTool(std::string searchPath);

    std::optional<std::string> path() const override;

  private:
    std::string searchPath_;
};

}  // namespace about

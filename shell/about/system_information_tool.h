#pragma once

#include <optional>
#include <string>

namespace about {

// Where the operating system's system-information tool is. Each system has its
// own way of knowing; the About box asks only this.
class SystemInformationTool {
  public:
    virtual ~SystemInformationTool() = default;

    // The path of the tool to launch, or none when this system offers none.
    // May throw when the system cannot be asked.
    virtual std::optional<std::string> path() const = 0;
};

}  // namespace about

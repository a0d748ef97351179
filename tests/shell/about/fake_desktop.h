#pragma once

#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "shell/about/system_information.h"

namespace about::testing {

// A system-information tool that is wherever the test puts it.
class FakeTool final : public SystemInformationTool {
  public:
    std::optional<std::string> found;
    std::string failure;  // not empty: looking the tool up throws with this text

    std::optional<std::string> path() const override {
        if (!failure.empty()) {
            throw std::runtime_error(failure);
        }
        return found;
    }
};

// The desktop as the launcher sees it: where the tool is, the programs that
// start, and a record of launches and messages.
struct FakeDesktop {
    FakeTool tool;
    std::set<std::string> programs;
    std::vector<std::string> launches;
    std::vector<std::string> messages;

    SystemInformationServices services() { return services(tool); }

    // The same desktop with the tool found another way.
    SystemInformationServices services(const SystemInformationTool& otherTool) {
        return SystemInformationServices{
            .tool = otherTool,
            .launchProgram =
                [this](const std::string& path) {
                    launches.push_back(path);
                    return programs.contains(path);
                },
            .showMessage = [this](const std::string& text) { messages.push_back(text); },
        };
    }
};

}  // namespace about::testing

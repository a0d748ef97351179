#pragma once

#include <set>
#include <string>
#include <vector>

#include "shell/about/system_information.h"
#include "tests/shell/about/fake_registry.h"

namespace about::testing {

// The desktop as the launcher sees it: a fake registry, the files that exist,
// the programs that start, and a record of launches and messages.
struct FakeDesktop {
    FakeRegistry registry;
    std::set<std::string> files;
    std::set<std::string> programs;
    std::vector<std::string> launches;
    std::vector<std::string> messages;

    SystemInformationServices services() {
        return SystemInformationServices{
            .registry = registry,
            .isOrdinaryFile = [this](const std::string& path) { return files.contains(path); },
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

#include "shell/about/system_information.h"

#include <exception>
#include <optional>

namespace about {
namespace {

bool TryStartSysInfo(const SystemInformationServices& services) {
    // A look-up that fails half-way means no tool, like one that finds none.
    try {
        const std::optional<std::string> path = services.tool.path();
        return path && services.launchProgram(*path);
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

void StartSysInfo(const SystemInformationServices& services) {
    if (!TryStartSysInfo(services)) {
        services.showMessage(std::string(kSystemInformationUnavailable));
    }
}

}  // namespace about

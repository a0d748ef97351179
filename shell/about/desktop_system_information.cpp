#include "shell/about/desktop_system_information.h"

#include "platform/desktop/file_check.h"
#include "platform/desktop/program_launch.h"
#include "platform/services.h"

namespace about {

SystemInformationServices DesktopSystemInformation() {
    return SystemInformationServices{
        .registry = platform::desktop::SystemRegistry(),
        .isOrdinaryFile = platform::desktop::IsOrdinaryFile,
        .launchProgram = platform::desktop::LaunchProgram,
        .showMessage =
            [](const std::string& text) { platform::ProgramServices().showMessage(text); },
    };
}

}  // namespace about

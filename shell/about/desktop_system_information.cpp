/*
 * Bundles this system's tool lookup, the desktop program launcher and the program's message box
 * into the services that the About box's System Info button works through.
 */
#include "shell/about/desktop_system_information.h"

#include "platform/desktop/program_launch.h"
#include "platform/services.h"

namespace about {

SystemInformationServices DesktopSystemInformation() {
    return SystemInformationServices{
        .tool = ThisSystemsTool(),
        .launchProgram = platform::desktop::LaunchProgram,
        .showMessage =
            [](const std::string& text) { platform::ProgramServices().showMessage(text); },
    };
}

}  // namespace about

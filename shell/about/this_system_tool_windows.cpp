#include "platform/desktop/file_check.h"
#include "platform/desktop/registry.h"
#include "shell/about/desktop_system_information.h"
#include "shell/about/registry_tool.h"

// Windows records where its system-information tool is in the registry.

namespace about {

const SystemInformationTool& ThisSystemsTool() {
    static const RegistryTool tool(platform::desktop::SystemRegistry(),
                                   platform::desktop::IsOrdinaryFile);
    return tool;
}

}  // namespace about

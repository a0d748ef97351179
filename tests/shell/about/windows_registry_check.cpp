#include <filesystem>
#include <string>

#include "platform/desktop/registry.h"
#include "shell/about/registry_tool.h"

// Built by the MinGW check only: links the registry look-up against advapi32,
// so a wrong call or signature shows up on a machine without Windows.
int main() {
    const about::RegistryTool tool(
        platform::desktop::SystemRegistry(),
        [](const std::string& path) { return std::filesystem::is_regular_file(path); });
    return tool.path() ? 0 : 1;
}

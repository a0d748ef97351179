#include "platform/desktop/registry.h"

// Built by the MinGW check only: links the Windows registry against advapi32,
// so a wrong call or signature shows up on a machine without Windows.
int main() {
    namespace desktop = platform::desktop;
    desktop::Registry& registry = desktop::SystemRegistry();
    desktop::RegistryKey key = 0;
    if (registry.openKey(desktop::kLocalMachine, "SOFTWARE", desktop::kKeyRead, key) !=
        desktop::kSuccess) {
        return 1;
    }
    std::uint8_t data[16] = {};
    std::uint32_t size = sizeof data;
    std::uint32_t type = 0;
    registry.queryValue(key, "", type, data, size);
    return registry.closeKey(key) == desktop::kSuccess ? 0 : 1;
}

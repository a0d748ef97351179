#include <windows.h>

#include "platform/desktop/registry.h"

// The real registry through advapi32. Compiled only for Windows.

namespace platform::desktop {
namespace {

// Predefined keys are 32-bit values sign-extended into a handle, as the
// HKEY_LOCAL_MACHINE macro does: an integer made a pointer on purpose.
HKEY RootHandle(RegistryRoot root) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr)
    return reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(static_cast<LONG>(root)));
}

// The interface carries a handle as an integer, so that it needs no windows.h.
HKEY KeyHandle(RegistryKey key) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr)
    return reinterpret_cast<HKEY>(key);
}

class WindowsRegistry final : public Registry {
  public:
    RegistryStatus openKey(RegistryRoot root, const std::string& path, std::uint32_t access,
                           RegistryKey& key) override {
        HKEY opened = nullptr;
        const LONG status = RegOpenKeyExA(RootHandle(root), path.c_str(), 0, access, &opened);
        key = reinterpret_cast<RegistryKey>(opened);
        return status;
    }

    RegistryStatus queryValue(RegistryKey key, const std::string& name, std::uint32_t& type,
                              std::uint8_t* data, std::uint32_t& size) override {
        DWORD valueType = 0;
        DWORD valueSize = size;
        const LONG status =
            RegQueryValueExA(KeyHandle(key), name.c_str(), nullptr, &valueType, data, &valueSize);
        type = valueType;
        size = valueSize;
        return status;
    }

    RegistryStatus closeKey(RegistryKey key) override { return RegCloseKey(KeyHandle(key)); }
};

}  // namespace

Registry& SystemRegistry() {
    static WindowsRegistry registry;
    return registry;
}

}  // namespace platform::desktop

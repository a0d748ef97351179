#pragma once

#include <cstdint>
#include <string>

// The three registry calls the About box needs on Windows, shaped like the ANSI
// registry API so the real implementation is a thin pass-through and a registry
// held in memory can answer the same way (0 = success, Windows error codes).

namespace platform::desktop {

using RegistryStatus = std::int32_t;  // LONG
using RegistryRoot = std::uint32_t;   // a predefined key as its 32-bit value
using RegistryKey = std::uintptr_t;   // an open key; 0 when none was opened

inline constexpr RegistryRoot kLocalMachine = 0x80000002;  // HKEY_LOCAL_MACHINE

inline constexpr std::uint32_t kKeyRead = 0x20019;  // KEY_READ: query, enumerate, notify

inline constexpr std::uint32_t kTypeString = 1;  // REG_SZ
inline constexpr std::uint32_t kTypeDword = 4;   // REG_DWORD, little-endian

inline constexpr RegistryStatus kSuccess = 0;
inline constexpr RegistryStatus kErrorFileNotFound = 2;
inline constexpr RegistryStatus kErrorInvalidHandle = 6;
inline constexpr RegistryStatus kErrorMoreData = 234;

class Registry {
  public:
    virtual ~Registry() = default;

    // Opens path under root with the access rights in the mask; key receives the handle.
    virtual RegistryStatus openKey(RegistryRoot root, const std::string& path, std::uint32_t access,
                                   RegistryKey& key) = 0;

    // Reads the value called name: type receives its type, data (size bytes long on
    // entry) its bytes, and size the number of bytes the value holds. When the value
    // does not fit, nothing is copied, the status is kErrorMoreData and size says
    // how many bytes it needs.
    virtual RegistryStatus queryValue(RegistryKey key, const std::string& name, std::uint32_t& type,
                                      std::uint8_t* data, std::uint32_t& size) = 0;

    virtual RegistryStatus closeKey(RegistryKey key) = 0;
};

// The registry of Windows, through advapi32. Other systems have none: this is
// defined only in the Windows build.
Registry& SystemRegistry();

}  // namespace platform::desktop

/*
 * Finds the system-information tool through the Windows registry. GetKeyValue opens a key for
 * reading, passes it to ReadValue and lets OpenKey close it on every way out. ReadValue turns
 * string data into text and number data into decimal through NumberValueText. RegistryTool::path
 * asks for the full-path value first. Only when that value cannot be read does it build a path
 * from the folder value, and then only if the file there is an ordinary file.
 */
#include "shell/about/registry_tool.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <limits>
#include <span>
#include <string_view>
#include <utility>

namespace about {
namespace {

namespace desktop = platform::desktop;

// Both the room offered to the query and the largest size accepted back; a reported size above
// this fails the read.
constexpr std::uint32_t kValueBufferSize = 1024;

struct RegistryLocation {
    const char* key;
    const char* value;
};

// Try 1 holds the tool's full path, try 2 the folder it lies in.
constexpr RegistryLocation kToolPath = {"SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH"};
constexpr RegistryLocation kToolFolder = {"SOFTWARE\\Microsoft\\Shared Tools Location", "MSINFO"};
constexpr std::string_view kToolFileName = "\\MSINFO32.EXE";

// Closes a key that was opened, also when reading it fails half-way.
class OpenKey {
  public:
    OpenKey(desktop::Registry& registry, desktop::RegistryKey key)
        : registry_(registry), key_(key) {}
    ~OpenKey() { registry_.closeKey(key_); }
    OpenKey(const OpenKey&) = delete;
    OpenKey& operator=(const OpenKey&) = delete;
    desktop::RegistryKey handle() const { return key_; }

  private:
    desktop::Registry& registry_;
    desktop::RegistryKey key_;
};

// A 32-bit number is stored least significant byte first; more bytes than a
// number can hold make it unreadable.
std::optional<std::string> NumberValueText(std::span<const std::uint8_t> bytes) {
    // Bytes are taken from last to first, so the last byte ends up most significant: bytes 16, 1
    // give 1 * 256 + 16 = 272.
    std::uint64_t number = 0;
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte) {
        // Refuses only when the next shift would drop set bits. High bytes of zero keep number at
        // 0 and pass, so a value longer than eight bytes still reads if its extra bytes are zero.
        if (number > (std::numeric_limits<std::uint64_t>::max() >> 8)) {
            return std::nullopt;
        }
        number = (number << 8) | *byte;
    }
    // digits10 + 1 is 20, the digit count of the largest 64-bit number, so to_chars always has
    // room.
    std::array<char, std::numeric_limits<std::uint64_t>::digits10 + 1> digits{};
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), number);
    return std::string(digits.data(), written.ptr);
}

bool ReadValue(desktop::Registry& registry, desktop::RegistryKey key, const std::string& valueName,
               std::string& keyValue) {
    std::array<std::uint8_t, kValueBufferSize> buffer{};
    std::uint32_t size = kValueBufferSize;
    std::uint32_t type = 0;
    // size goes in as the buffer's room and comes back as the data's length; refusing zero keeps
    // buffer[size - 1] inside the data.
    if (registry.queryValue(key, valueName, type, buffer.data(), size) != desktop::kSuccess ||
        size == 0 || size > kValueBufferSize) {
        return false;
    }
    // Drops the terminating zero of a string.
    const std::span<const std::uint8_t> data(buffer.data(),
                                             buffer[size - 1] == 0 ? size - 1 : size);
    // For a number, the dropped zero was its most significant byte, so its value is unchanged:
    // stored 16, 0, 0, 0 still reads as 16.
    if (type == desktop::kTypeString) {
        keyValue.assign(data.begin(), data.end());
    } else if (type == desktop::kTypeDword) {
        std::optional<std::string> number = NumberValueText(data);
        if (!number) {
            return false;
        }
        keyValue = std::move(*number);
    }
    return true;
}

}  // namespace

bool GetKeyValue(desktop::Registry& registry, desktop::RegistryRoot root,
                 const std::string& keyPath, const std::string& valueName, std::string& keyValue) {
    desktop::RegistryKey handle = 0;
    // Every failure empties keyValue, so a caller never keeps what it held before the call.
    if (registry.openKey(root, keyPath, desktop::kKeyRead, handle) != desktop::kSuccess) {
        keyValue.clear();
        return false;
    }
    // Made only after a successful open, so closeKey runs for exactly the opened handle, whichever
    // way the function returns.
    const OpenKey key(registry, handle);
    if (!ReadValue(registry, key.handle(), valueName, keyValue)) {
        keyValue.clear();
        return false;
    }
    return true;
}

RegistryTool::RegistryTool(desktop::Registry& registry, FileCheck isOrdinaryFile)
    : registry_(registry), isOrdinaryFile_(std::move(isOrdinaryFile)) {}

std::optional<std::string> RegistryTool::path() const {
    std::string path;
    if (GetKeyValue(registry_, desktop::kLocalMachine, kToolPath.key, kToolPath.value, path)) {
        return path;
    }
    // A failed first read has emptied path, so the folder value fills it fresh.
    if (!GetKeyValue(registry_, desktop::kLocalMachine, kToolFolder.key, kToolFolder.value, path)) {
        return std::nullopt;
    }
    // kToolFileName begins with a backslash, so a folder read as C:\Tools becomes
    // C:\Tools\MSINFO32.EXE.
    path += kToolFileName;
    if (!isOrdinaryFile_(path)) {
        return std::nullopt;
    }
    return path;
}

}  // namespace about

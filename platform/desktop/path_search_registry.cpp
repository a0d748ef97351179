/*
 * Answers the Registry interface from a search path. openKey finds the first system-information
 * program on it and records that path under a new handle. queryValue copies the recorded path out
 * as a zero-terminated string, and closeKey drops the handle. The program is looked up at each
 * open, so a key keeps the path found when it was opened. Handles count up from 1, so 0 never
 * names an open key.
 */
#include "platform/desktop/path_search_registry.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstring>
#include <optional>
#include <ranges>

namespace platform::desktop {
namespace {

bool SameName(std::string_view left, std::string_view right) {
    // Only ASCII letters are folded, byte by byte: "Path" equals "PATH", and every other byte must
    // match exactly.
    const auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; };
    return std::ranges::equal(left, right, {}, lower, lower);
}

bool IsExecutableFile(const std::string& path) {
    const QFileInfo info(QFile::decodeName(QByteArray::fromStdString(path)));
    return info.isFile() && info.isExecutable();
}

// Only absolute folders count: an empty or relative entry would make the
// current folder decide which program starts.
std::optional<std::string> FindProgram(std::string_view searchPath) {
    // Programs form the outer loop, so preference wins over folder order: hardinfo2 in the last
    // folder beats hardinfo in the first.
    for (const std::string_view program : kSystemInformationPrograms) {
        for (const auto entry : std::views::split(searchPath, ':')) {
            const std::string folder(entry.begin(), entry.end());
            if (!folder.starts_with('/')) {
                continue;
            }
            // "/usr/bin/" and "/usr/bin" both give "/usr/bin/hardinfo2", with a single slash.
            std::string candidate = folder.ends_with('/') ? folder : folder + '/';
            candidate += program;
            if (IsExecutableFile(candidate)) {
                return candidate;
            }
        }
    }
    return std::nullopt;
}

}  // namespace

PathSearchRegistry::PathSearchRegistry(std::string searchPath)
    : searchPath_(std::move(searchPath)) {}

RegistryStatus PathSearchRegistry::openKey(RegistryRoot root, const std::string& path,
                                           std::uint32_t access, RegistryKey& key) {
    key = 0;
    // Any other root or path reads as a missing key, and key stays 0.
    if (root != kLocalMachine || !SameName(path, kSystemInformationKey)) {
        return kErrorFileNotFound;
    }
    // Asking for any access bit outside kKeyRead is denied before the program is searched for.
    if ((access & ~kKeyRead) != 0) {
        return kErrorAccessDenied;
    }
    std::optional<std::string> program = FindProgram(searchPath_);
    if (!program) {
        return kErrorFileNotFound;
    }
    key = ++lastKey_;
    openKeys_.emplace(key, std::move(*program));
    return kSuccess;
}

RegistryStatus PathSearchRegistry::queryValue(RegistryKey key, const std::string& name,
                                              std::uint32_t& type, std::uint8_t* data,
                                              std::uint32_t& size) {
    const auto open = openKeys_.find(key);
    if (open == openKeys_.end()) {
        return kErrorInvalidHandle;
    }
    if (!SameName(name, kSystemInformationValue)) {
        return kErrorFileNotFound;
    }
    const std::string& program = open->second;
    const auto needed =
        static_cast<std::uint32_t>(program.size() + 1);  // with the terminating zero
    type = kTypeString;
    // Example: "/usr/bin/hardinfo" has 17 characters and needs 18 bytes. A 10-byte buffer gets
    // size set to 18 and kErrorMoreData back, with nothing copied.
    if (size < needed) {
        size = needed;
        return kErrorMoreData;
    }
    std::memcpy(data, program.c_str(), needed);
    size = needed;
    return kSuccess;
}

RegistryStatus PathSearchRegistry::closeKey(RegistryKey key) {
    // An unknown or already closed handle reports kErrorInvalidHandle.
    return openKeys_.erase(key) == 1 ? kSuccess : kErrorInvalidHandle;
}

}  // namespace platform::desktop

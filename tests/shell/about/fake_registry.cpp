/*
 * Backs the in-memory registry: keys map to named values, opens hand out increasing handles kept
 * in a table of open keys, and queries copy value bytes or report the size needed. Every open and
 * close is logged, so tests can compare what was asked with what was released.
 */
#include "tests/shell/about/fake_registry.h"

#include <algorithm>
#include <stdexcept>

namespace about::testing {

namespace desktop = platform::desktop;

FakeValue StringValue(const std::string& text) {
    FakeValue value{desktop::kTypeString, {text.begin(), text.end()}};
    // The zero is stored with the text, so reading back "abc" reports four bytes.
    value.data.push_back(0);
    return value;
}

FakeValue BytesValue(std::uint32_t type, std::vector<std::uint8_t> data) {
    return FakeValue{type, std::move(data)};
}

void FakeRegistry::setValue(const std::string& keyPath, const std::string& valueName,
                            FakeValue value) {
    keys_[keyPath][valueName] = std::move(value);
}

void FakeRegistry::addKey(const std::string& keyPath) {
    // operator[] creates an empty value map, so the key opens but every value read reports not
    // found.
    keys_[keyPath];
}

desktop::RegistryStatus FakeRegistry::openKey(desktop::RegistryRoot root, const std::string& path,
                                              std::uint32_t access, desktop::RegistryKey& key) {
    opens_.push_back({root, path, access});
    // Zeroed before any failure return, so a caller never sees a stale handle.
    key = 0;
    if (root != desktop::kLocalMachine || !keys_.contains(path)) {
        return desktop::kErrorFileNotFound;
    }
    // Handles start at 0x1001 and never repeat, so a closed handle stays invalid and zero is never
    // handed out.
    key = ++lastKey_;
    keysOpenNow_.emplace(key, path);
    openedKeys_.push_back(key);
    return desktop::kSuccess;
}

desktop::RegistryStatus FakeRegistry::queryValue(desktop::RegistryKey key, const std::string& name,
                                                 std::uint32_t& type, std::uint8_t* data,
                                                 std::uint32_t& size) {
    // A set failure throws before the handle check, so even a valid handle gets the error.
    if (!queryFailure_.empty()) {
        throw std::runtime_error(queryFailure_);
    }
    const auto open = keysOpenNow_.find(key);
    if (open == keysOpenNow_.end()) {
        return desktop::kErrorInvalidHandle;
    }
    const auto& values = keys_.at(open->second);
    const auto value = values.find(name);
    if (value == values.end()) {
        return desktop::kErrorFileNotFound;
    }
    const auto needed = static_cast<std::uint32_t>(value->second.data.size());
    type = value->second.type;
    // The type is written even when the buffer is too small: with size 4 and a 10-byte value, size
    // becomes 10 and nothing is copied.
    if (size < needed) {
        size = needed;
        return desktop::kErrorMoreData;
    }
    std::ranges::copy(value->second.data, data);
    size = needed;
    return desktop::kSuccess;
}

desktop::RegistryStatus FakeRegistry::closeKey(desktop::RegistryKey key) {
    closedKeys_.push_back(key);
    // erase returns 1 only for a handle that is still open, so closing twice or closing zero is
    // refused; every attempt is logged either way.
    return keysOpenNow_.erase(key) == 1 ? desktop::kSuccess : desktop::kErrorInvalidHandle;
}

}  // namespace about::testing

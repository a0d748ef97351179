#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/desktop/registry.h"

namespace about::testing {

struct FakeValue {
    // Defaults to the string type, so a value built from data alone reads as a string.
    std::uint32_t type = platform::desktop::kTypeString;
    std::vector<std::uint8_t> data;
};

// A string value as Windows stores it, with its terminating zero.
FakeValue StringValue(const std::string& text);
// Keeps the data exactly as given, for values with no terminating zero, no data, or a type other
// than string.
FakeValue BytesValue(std::uint32_t type, std::vector<std::uint8_t> data);

// A registry held in memory that answers like the Windows one and records what
// it was asked.
class FakeRegistry final : public platform::desktop::Registry {
  public:
    struct OpenCall {
        platform::desktop::RegistryRoot root;
        std::string path;
        std::uint32_t access;
    };

    void setValue(const std::string& keyPath, const std::string& valueName, FakeValue value);
    void addKey(const std::string& keyPath);
    // Empty text turns the failure off; any other text makes every later query throw it.
    void failQueriesWith(std::string what) { queryFailure_ = std::move(what); }

    platform::desktop::RegistryStatus openKey(platform::desktop::RegistryRoot root,
                                              const std::string& path, std::uint32_t access,
                                              platform::desktop::RegistryKey& key) override;
    platform::desktop::RegistryStatus queryValue(platform::desktop::RegistryKey key,
                                                 const std::string& name, std::uint32_t& type,
                                                 std::uint8_t* data, std::uint32_t& size) override;
    platform::desktop::RegistryStatus closeKey(platform::desktop::RegistryKey key) override;

    const std::vector<OpenCall>& opens() const { return opens_; }
    const std::vector<platform::desktop::RegistryKey>& openedKeys() const { return openedKeys_; }
    const std::vector<platform::desktop::RegistryKey>& closedKeys() const { return closedKeys_; }
    // True once every handle handed out has been closed.
    bool allKeysClosed() const { return keysOpenNow_.empty(); }

  private:
    // Keys of HKEY_LOCAL_MACHINE only: the only root the program reads.
    std::map<std::string, std::map<std::string, FakeValue>> keys_;
    // Handles that are open now, mapped to the key path they opened; queries and closes look them
    // up here.
    std::map<platform::desktop::RegistryKey, std::string> keysOpenNow_;
    std::vector<OpenCall> opens_;
    std::vector<platform::desktop::RegistryKey> openedKeys_;
    std::vector<platform::desktop::RegistryKey> closedKeys_;
    // Incremented before each handout, so the first handle is 0x1001.
    platform::desktop::RegistryKey lastKey_ = 0x1000;
    std::string queryFailure_;
};

}  // namespace about::testing

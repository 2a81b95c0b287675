#pragma once
// The device's preference store (engine::PlayerPrefs) as a key-value storage. A missing key reads as empty
// text; writes reach the store at once and Save makes them durable. Safe from any thread, as the store is.

#include "host/storage/IKeyValueStorage.h"

namespace host {

class PlayerPrefsStorage final : public IKeyValueStorage {
  public:
    bool ContainsKey(const std::string& key) override;
    /// Deletes the key only when it exists.
    bool Remove(const std::string& key) override;
    bool TryGetValue(const std::string& key, std::string& value) override;
    std::string Get(const std::string& key) override;
    /// Without saving the store.
    bool Set(const std::string& key, const std::string& value) override;
    bool Save() override;
};

}  // namespace host

#pragma once
// Text values under text keys, as the key-value data sources keep their models.

#include <string>

namespace host {

class IKeyValueStorage {
  public:
    virtual ~IKeyValueStorage() = default;
    virtual bool ContainsKey(const std::string& key) = 0;
    /// Whether the key was there (and is now gone).
    virtual bool Remove(const std::string& key) = 0;
    /// When the key exists: true and its text in `value`; else false and `value` empty.
    virtual bool TryGetValue(const std::string& key, std::string& value) = 0;
    /// The text of a key (see each storage for a missing key).
    virtual std::string Get(const std::string& key) = 0;
    /// Stores the text under the key; false when the storage could not keep it.
    virtual bool Set(const std::string& key, const std::string& value) = 0;
    /// Makes what was stored durable; false when that failed.
    virtual bool Save() = 0;
};

}  // namespace host

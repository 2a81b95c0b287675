#pragma once
// A table of texts as a key-value storage, for tests and for models that need not outlive the process.
// Reading a missing key with Get throws lang::KeyNotFoundException; Save does nothing.

#include <map>
#include <string>

#include "host/storage/IKeyValueStorage.h"
#include "platform/lang/Exceptions.h"

namespace host {

class InMemoryKeyValueStorage final : public IKeyValueStorage {
  public:
    bool ContainsKey(const std::string& key) override { return table_.count(key) != 0; }
    bool Remove(const std::string& key) override { return table_.erase(key) != 0; }
    bool TryGetValue(const std::string& key, std::string& value) override {
        auto it = table_.find(key);
        if (it == table_.end()) {
            value.clear();
            return false;
        }
        value = it->second;
        return true;
    }
    std::string Get(const std::string& key) override {
        auto it = table_.find(key);
        if (it == table_.end())
            throw lang::KeyNotFoundException("The given key '" + key +
                                             "' was not present in the dictionary.");
        return it->second;
    }
    bool Set(const std::string& key, const std::string& value) override {
        table_[key] = value;
        return true;
    }
    bool Save() override { return true; }

    const std::map<std::string, std::string>& Table() const { return table_; }

  private:
    std::map<std::string, std::string> table_;
};

}  // namespace host

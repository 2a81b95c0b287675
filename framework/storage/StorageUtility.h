#pragma once
// The text storage the device identifier is kept in: one instance, over the preference store.

#include <memory>
#include <string>
#include <string_view>

#include "framework/storage/IStorage.h"

namespace framework {

class StorageUtility {
  public:
    /// Made on first use (from any thread), with an initialised AndroidPlayerPrefsStorage.
    static StorageUtility& Instance();

    std::string Load(std::string_view key) { return concreteStorage_->Load(key); }
    void Save(std::string_view key, std::string_view value) { concreteStorage_->Save(key, value); }
    void Remove(std::string_view key) { concreteStorage_->Remove(key); }

  private:
    StorageUtility();
    std::unique_ptr<IStorage> concreteStorage_;
};

}  // namespace framework

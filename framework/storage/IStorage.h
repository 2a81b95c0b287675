#pragma once
// A small text-only storage (framework/storage/StorageUtility.h).

#include <string>
#include <string_view>

namespace framework {

class IStorage {
  public:
    virtual ~IStorage() = default;
    virtual void Initialize() = 0;
    /// The text under `key`; empty when there is none.
    virtual std::string Load(std::string_view key) = 0;
    virtual void Save(std::string_view key, std::string_view value) = 0;
    virtual void Remove(std::string_view key) = 0;
};

}  // namespace framework

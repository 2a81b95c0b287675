#pragma once
// The storage service on the phone: the folders come from the host framework's Java class
// "org.brakken.foundation.storage.StorageService" ("getInternalStoragePath" and "getCacheStoragePath",
// each read once per service). Roaming and Local are folders of the internal storage path, Cache is the
// cache storage path itself. A failing Java call throws the runtime's error.

#include <optional>
#include <string>

#include "host/storage/StorageServiceBase.h"

namespace host {

class StorageServiceAndroid final : public StorageServiceBase {
  public:
    static constexpr const char* StorageServiceClassName = "org.brakken.foundation.storage.StorageService";

    std::string GetScopeLocation(StorageScope scope) override;
    const std::string& InternalStoragePath();
    const std::string& CacheStoragePath();

  private:
    std::optional<std::string> internalStoragePath_;
    std::optional<std::string> cacheStoragePath_;
};

void DescribeType(lang::TypeBuilder<StorageServiceAndroid>& t);

}  // namespace host

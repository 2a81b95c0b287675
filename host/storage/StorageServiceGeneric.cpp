#include "host/storage/StorageServiceGeneric.h"

#include "platform/engine/storage/UserDataDirectory.h"
#include "platform/lang/Type.h"

namespace host {

std::string StorageServiceGeneric::GetScopeLocation(StorageScope scope) {
    // The data directory stands in for the persistent data folder; its "Cache" folder for the cache folder.
    return GetScopeDefaultLocation(engine::UserDataDirectory::Get().string(), scope);
}

void DescribeType(lang::TypeBuilder<StorageServiceGeneric>& t) {
    t.Named("Modules.Brakken.Storage.StorageServiceGeneric").Base<StorageServiceBase>();
}

}  // namespace host

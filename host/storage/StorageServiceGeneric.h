#pragma once
// The storage service on this desktop: Roaming and Local are folders of the user's data directory
// (engine::UserDataDirectory), Cache its "Cache" folder. The folders are read on every call, so a data
// directory set later is seen; they are not created here (the file data sources create what they write).

#include "host/storage/StorageServiceBase.h"

namespace host {

class StorageServiceGeneric final : public StorageServiceBase {
  public:
    std::string GetScopeLocation(StorageScope scope) override;
};

void DescribeType(lang::TypeBuilder<StorageServiceGeneric>& t);

}  // namespace host

#pragma once
// One ad network, started by the advertising manager's initialiser group.

#include <string>
#include <vector>

#include "framework/services/IInitializable.h"
#include "platform/lang/Type.h"

namespace framework {

class IAdvertisingService : public IInitializable {
  public:
    virtual bool IsSupportedByCurrentPlatform() const = 0;
    virtual std::string ServiceName() const = 0;
    /// The network's per-format modules; their class belongs to the advertising services.
    virtual std::vector<lang::ObjectPtr> SupportedAdsModules() const = 0;
};

void DescribeType(lang::TypeBuilder<IAdvertisingService>& t);

}  // namespace framework

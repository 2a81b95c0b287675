#pragma once
// The platform's advertising identifier, obtained once and cached.
#include <functional>
#include <string>

#include "platform/lang/Type.h"

namespace framework {

class IAdvertisingIdentifier {
  public:
    using Callback = std::function<void(const std::string& advertisingId)>;
    virtual ~IAdvertisingIdentifier() = default;
    /// Hands the identifier to `callback` (may be empty), at once when cached, else when it arrives, on the
    /// thread that delivers it.
    virtual void GetAdvertisingIdentifier(Callback callback, bool shouldResetCachedId = false) = 0;
};

void DescribeType(lang::TypeBuilder<IAdvertisingIdentifier>& t);

}  // namespace framework

#pragma once
// The tracking-authorisation prompt (no implementation in this program; Services answers null).

#include <cstdint>
#include <functional>

#include "platform/lang/Type.h"

namespace framework {

enum class UserAuthorizationStatus : int32_t {
    NotDetermined = 0,
    Restricted = 1,
    Denied = 2,
    Authorized = 3
};

class IAtTrackingManager {
  public:
    virtual ~IAtTrackingManager() = default;
    virtual UserAuthorizationStatus AuthorizationStatus() const = 0;
    virtual void Initialize(std::function<void()> onCompleteCallback) = 0;
};

void DescribeType(lang::TypeBuilder<UserAuthorizationStatus>& t);
void DescribeType(lang::TypeBuilder<IAtTrackingManager>& t);

}  // namespace framework

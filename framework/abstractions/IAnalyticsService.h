#pragma once
// One analytics back-end: events, user properties and the device identifier.

#include <string>

#include "framework/abstractions/IEventLogger.h"
#include "framework/abstractions/IUserPropertySetter.h"
#include "framework/services/IInitializable.h"

namespace framework {

class IAnalyticsService : public IInitializable, public IEventLogger, public IUserPropertySetter {
  public:
    virtual bool IsAsyncWorkAvailable() const = 0;
    virtual void SetDeviceId(const std::string& userId) = 0;
};

void DescribeType(lang::TypeBuilder<IAnalyticsService>& t);

}  // namespace framework

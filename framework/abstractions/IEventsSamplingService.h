#pragma once
// Which analytics events a back-end drops (no implementation in this program; Services answers null, and
// the analytics processor then sends every event). The module name is a back-end's full class name.

#include <string>
#include <vector>

#include "platform/lang/Type.h"

namespace framework {

class IEventsSamplingService {
  public:
    virtual ~IEventsSamplingService() = default;
    virtual bool IsBlockingEventsEnabledForModule(const std::string& moduleName) = 0;
    virtual std::vector<std::string> FindBlockedEventsListForModule(const std::string& moduleName) = 0;
};

void DescribeType(lang::TypeBuilder<IEventsSamplingService>& t);

}  // namespace framework

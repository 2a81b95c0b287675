#pragma once
// What the game hands the analytics manager at start-up: the back-ends.

#include <memory>
#include <vector>

#include "framework/abstractions/IAnalyticsService.h"

namespace framework {

class IAnalyticsManagerSettings {
  public:
    virtual ~IAnalyticsManagerSettings() = default;
    virtual std::vector<std::shared_ptr<IAnalyticsService>> Services() const = 0;
};

void DescribeType(lang::TypeBuilder<IAnalyticsManagerSettings>& t);

}  // namespace framework

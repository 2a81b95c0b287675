#pragma once
// The framework's settings switches and progress counters. Declared here so the locator can name it; its
// members join with the statistics manager itself.

#include "platform/lang/Type.h"

namespace framework {

class IStatisticsManager {
public:
    virtual ~IStatisticsManager() = default;
};

void DescribeType(lang::TypeBuilder<IStatisticsManager>& t);

}  // namespace framework

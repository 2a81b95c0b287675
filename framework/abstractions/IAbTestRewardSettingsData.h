#pragma once
// Rewarded-video placement settings from an A/B record (no implementation in this program).

#include <vector>

#include "framework/abstractions/AbTestRvSettings.h"
#include "framework/abstractions/IAdvertisingAbTestData.h"

namespace framework {

class IAbTestRewardSettingsData : public IAdvertisingAbTestData {
  public:
    virtual std::vector<RvPlacementAbTestData> GetRewardsSettings() = 0;
};

void DescribeType(lang::TypeBuilder<IAbTestRewardSettingsData>& t);

}  // namespace framework

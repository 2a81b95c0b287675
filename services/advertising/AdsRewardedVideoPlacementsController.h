#pragma once
// The rewarded-video placement settings of A/B tests: per placement, whether a video is shown for the
// reward at the player's level, and the reward.

#include <cstdint>
#include <map>
#include <string>

#include "framework/abstractions/AbTestRvSettings.h"
#include "framework/abstractions/RewardedVideoPlacementSettings.h"

namespace services {

class AdsRewardedVideoPlacementsController {
  public:
    explicit AdsRewardedVideoPlacementsController(
        std::map<std::string, framework::AbTestRvSettings> remoteRewardsSettings)
        : remoteRewardsSettings_(std::move(remoteRewardsSettings)) {}

    /// A fresh record with the defaults.
    static framework::AbTestRvSettings DefaultRewardSettings() { return {}; }

    bool IsValidPlacement(const std::string& placement) const {
        return remoteRewardsSettings_.count(placement) > 0;
    }
    /// The reward and the state of `level`: RewardedMain[level - 1] within RewardedMain, then RewardedLoop
    /// cycling (None when it is empty). lang::ArgumentException "Placement <name> is not valid" for a
    /// placement without settings, "Not valid level for <name>" for a level of 0 or less.
    framework::RewardedVideoPlacementSettings GetPlacementSettings(const std::string& placement,
                                                                   int32_t level) const;

  private:
    std::map<std::string, framework::AbTestRvSettings> remoteRewardsSettings_;
};

}  // namespace services

/*
 * Holds two lists of ad states and a reward amount with ready defaults, so a default-constructed
 * AbTestRvSettings can be read before any setter runs. RvPlacementAbTestData then pairs such
 * settings with a placement name and offers no setters.
 */
#pragma once
// Rewarded-video A/B settings, and the settings of one rewarded-video placement under test.

#include <string>
#include <vector>

#include "framework/abstractions/RewardedVideoPlacementSettings.h"

namespace framework {

class AbTestRvSettings {
  public:
    // Returns a reference to the member itself: after SetRewardedMain it shows the new list, but
    // iterators and element references taken earlier are no longer valid.
    const std::vector<RewardedVideoShowingAdsState>& RewardedMain() const { return rewardedMain_; }
    void SetRewardedMain(std::vector<RewardedVideoShowingAdsState> value) {
        rewardedMain_ = std::move(value);
    }
    const std::vector<RewardedVideoShowingAdsState>& RewardedLoop() const { return rewardedLoop_; }
    void SetRewardedLoop(std::vector<RewardedVideoShowingAdsState> value) {
        rewardedLoop_ = std::move(value);
    }
    float RewardValue() const { return rewardValue_; }
    // Stored as given, with no range check, so zero and negative amounts are kept too.
    void SetRewardValue(float value) { rewardValue_ = value; }

  private:
    std::vector<RewardedVideoShowingAdsState> rewardedMain_{
        RewardedVideoShowingAdsState::None, RewardedVideoShowingAdsState::FreeReward,
        RewardedVideoShowingAdsState::None, RewardedVideoShowingAdsState::Rewarded};
    std::vector<RewardedVideoShowingAdsState> rewardedLoop_{RewardedVideoShowingAdsState::Rewarded,
                                                            RewardedVideoShowingAdsState::None};
    float rewardValue_ = 50.0f;
};

class RvPlacementAbTestData {
  public:
    // Takes both arguments by value, so later changes to the caller's own settings object do not
    // reach this one.
    RvPlacementAbTestData(std::string placementName, AbTestRvSettings rvSettings)
        : placementName_(std::move(placementName)), rvSettings_(std::move(rvSettings)) {}
    const std::string& PlacementName() const { return placementName_; }
    const AbTestRvSettings& RvSettings() const { return rvSettings_; }

  private:
    std::string placementName_;
    AbTestRvSettings rvSettings_;
};

}  // namespace framework

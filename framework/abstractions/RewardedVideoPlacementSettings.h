#pragma once
// What a rewarded-video placement gives: whether a video is shown for the reward, and the reward.

#include <cstdint>

#include "platform/lang/Type.h"

namespace framework {

enum class RewardedVideoShowingAdsState : int32_t { None = 0, Rewarded = 1, FreeReward = 2 };

struct RewardedVideoPlacementSettings {
    RewardedVideoShowingAdsState showAdsState = RewardedVideoShowingAdsState::Rewarded;
    float reward = 0.0f;
};

void DescribeType(lang::TypeBuilder<RewardedVideoShowingAdsState>& t);
void DescribeType(lang::TypeBuilder<RewardedVideoPlacementSettings>& t);

}  // namespace framework

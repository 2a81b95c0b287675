#include "game/core/abtest/InGameAbTestData.h"

namespace game {

InGameAbTestData::InGameAbTestData()
    : advertisingAvailabilityEventInfo_{{framework::AdModule::RewardedVideo, 10.0f},
                                        {framework::AdModule::Interstitial, 15.0f},
                                        {framework::AdModule::Banner, 5.0f}} {}

const std::map<framework::AdModule, float>& InGameAbTestData::AdvertisingAvailabilityEventInfo() const {
    return advertisingAvailabilityEventInfo_;
}

void InGameAbTestData::SetAdvertisingAvailabilityEventInfo(std::map<framework::AdModule, float> value) {
    advertisingAvailabilityEventInfo_ = std::move(value);
}

void DescribeType(lang::TypeBuilder<InGameAbTestData>& t) {
    t.Named("Game.InGameAbTestData")
        .Interface<framework::IAdvertisingAbTestData>()
        .Field("autotap", &InGameAbTestData::autotap)
        .Field("difficulty", &InGameAbTestData::difficulty)
        .Field("isVideoShopItemEnabled", &InGameAbTestData::isVideoShopItemEnabled)
        .Field("isCoinsCheckForVideoShopItemEnabled", &InGameAbTestData::isCoinsCheckForVideoShopItemEnabled)
        .Field("videoShopItemRewardMultiplier", &InGameAbTestData::videoShopItemRewardMultiplier)
        .Field("videoShopItemShowingDelay", &InGameAbTestData::videoShopItemShowingDelay)
        .Field("skipStory", &InGameAbTestData::skipStory)
        .Field("offlineRewardMultiplier", &InGameAbTestData::offlineRewardMultiplier)
        .Field("x2VideoFrequencyLoss", &InGameAbTestData::x2VideoFrequencyLoss)
        .Field("x2VideoFrequencyWin", &InGameAbTestData::x2VideoFrequencyWin)
        .Field("boosterCooldownPositive", &InGameAbTestData::boosterCooldownPositive)
        .Field("boosterCooldownNegative", &InGameAbTestData::boosterCooldownNegative)
        .Field("boosterUseRealTime", &InGameAbTestData::boosterUseRealTime)
        .Field("boosterUnlockLevel", &InGameAbTestData::boosterUnlockLevel)
        .Field("boosterSpawnDelay", &InGameAbTestData::boosterSpawnDelay)
        .Field("boosterLifetime", &InGameAbTestData::boosterLifetime);
}

}  // namespace game

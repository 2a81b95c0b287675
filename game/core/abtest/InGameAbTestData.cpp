/*
 * Fills in the inherited advertising values of a new record and describes the record's fields by
 * name to the type system.
 */
#include "game/core/abtest/InGameAbTestData.h"

namespace game {

// These members belong to the base class, so this class cannot give them default initialisers. The
// body runs after the base constructor and replaces whatever that set.
InGameAbTestData::InGameAbTestData() {
    minLevelForBannerShowing = 5;
    minLevelForInterstitialShowing = 4;
    isNeedShowInterstitialBeforeResult = false;
    isNeedShowInterstitialAfterResult = true;
}

// The names are strings kept apart from the members, so a renamed member keeps its described name
// until the string is changed too. The four values set in the constructor are not listed here
// because they are members of the base.
void DescribeType(lang::TypeBuilder<InGameAbTestData>& t) {
    t.Named("Game.InGameAbTestData")
        .Base<services::DefaultAdvertisingTestData>()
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

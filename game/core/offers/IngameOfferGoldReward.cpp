/*
 * Feeds the shared dialog claim with a prize lambda that reads the worth and schedules the coins.
 * Both happen when the prize is granted, through this object's fields, so it has to outlive the
 * dialog.
 */
#include "game/core/offers/IngameOfferGoldReward.h"

#include "game/core/currency/IngameCurrencySpawner.h"
#include "game/core/offers/IngameOfferRewardSettings.h"
#include "game/core/offers/IngameOfferVFX.h"

namespace game {

void IngameOfferGoldReward::TryClaimReward(ClaimCallback claimCallback) {
    ClaimThroughDialog(std::move(claimCallback), explodeVFX.Get(), [this] {
        // Missing settings make the worth 0; the number of coins stays the same.
        float value = RewardSettings ? RewardSettings->Value() : 0.0f;
        SpawnCurrencyLater(coinsSpawner.Get(), spawnedCoinsCount, value, SpawnCoinsDuration);
    });
}

void DescribeType(lang::TypeBuilder<IngameOfferGoldReward>& t) {
    t.Named("Game.IngameOfferGoldReward")
        .Base<IngameOfferReward>()
        .Field("spawnedCoinsCount", &IngameOfferGoldReward::spawnedCoinsCount)
        .Field("coinsSpawner", &IngameOfferGoldReward::coinsSpawner)
        .Field("explodeVFX", &IngameOfferGoldReward::explodeVFX);
}

}  // namespace game

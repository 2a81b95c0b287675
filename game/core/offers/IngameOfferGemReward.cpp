/*
 * Passes the dialog flow a prize lambda that takes the worth from RewardSettings and schedules the
 * gems. The lambda works on this object's fields, so the object must still exist when it runs.
 */
#include "game/core/offers/IngameOfferGemReward.h"

#include "game/core/currency/IngameCurrencySpawner.h"
#include "game/core/offers/IngameOfferRewardSettings.h"
#include "game/core/offers/IngameOfferVFX.h"

namespace game {

void IngameOfferGemReward::TryClaimReward(ClaimCallback claimCallback) {
    ClaimThroughDialog(std::move(claimCallback), explodeVFX.Get(), [this] {
        // Without settings the burst is still requested with its full count, but worth 0.
        float value = RewardSettings ? RewardSettings->Value() : 0.0f;
        SpawnCurrencyLater(gemsSpawner.Get(), spawnedGemsCount, value, SpawnGemsDuration);
    });
}

void DescribeType(lang::TypeBuilder<IngameOfferGemReward>& t) {
    t.Named("Game.IngameOfferGemReward")
        .Base<IngameOfferReward>()
        .Field("spawnedGemsCount", &IngameOfferGemReward::spawnedGemsCount)
        .Field("gemsSpawner", &IngameOfferGemReward::gemsSpawner)
        .Field("explodeVFX", &IngameOfferGemReward::explodeVFX);
}

}  // namespace game

#pragma once
// Coins for a rewarded video: after a watched video in the offer dialog the box opens and, after
// rewardDelay, a burst of coins worth the settings' Value flies out over half a second. Main thread.

#include <cstdint>

#include "game/core/offers/IngameOfferReward.h"

namespace game {

class IngameOfferGoldReward : public IngameOfferReward {
  public:
    /// Seconds the burst lasts.
    static constexpr float SpawnCoinsDuration = 0.5f;

    /// Designer values.
    uint32_t spawnedCoinsCount = 20;
    engine::Ref<IngameCurrencySpawner> coinsSpawner;
    engine::Ref<IngameOfferVFX> explodeVFX;

    void TryClaimReward(ClaimCallback callback) override;
};

/// "Game.IngameOfferGoldReward": spawnedCoinsCount, coinsSpawner, explodeVFX.
void DescribeType(lang::TypeBuilder<IngameOfferGoldReward>& t);

}  // namespace game

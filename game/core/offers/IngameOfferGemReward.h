#pragma once
// Gems for a rewarded video: after a watched video in the offer dialog the box opens and, after
// rewardDelay, a burst of gems worth the settings' Value flies out over half a second (at most 100 of
// them: the field currency's cap for half a second). Main thread.

#include <cstdint>

#include "game/core/offers/IngameOfferReward.h"

namespace game {

class IngameOfferGemReward : public IngameOfferReward {
  public:
    /// Seconds the burst lasts.
    static constexpr float SpawnGemsDuration = 0.5f;

    /// Designer values.
    uint32_t spawnedGemsCount = 10;
    engine::Ref<IngameCurrencySpawner> gemsSpawner;
    engine::Ref<IngameOfferVFX> explodeVFX;

    void TryClaimReward(ClaimCallback callback) override;
};

/// "Game.IngameOfferGemReward": spawnedGemsCount, gemsSpawner, explodeVFX.
void DescribeType(lang::TypeBuilder<IngameOfferGemReward>& t);

}  // namespace game

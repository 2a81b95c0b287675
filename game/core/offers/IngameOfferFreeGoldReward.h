#pragma once
// Free coins, given at once without a dialog: a sound, the box opens, and after rewardDelay a quick burst of
// coins worth the current weapon's power (damage times maximum ammunition) flies out. Main thread.

#include <cstdint>
#include <memory>

#include "game/core/offers/IngameOfferReward.h"

namespace engine {
class AudioClip;
}

namespace game {

class IngameOfferFreeGoldReward : public IngameOfferReward {
  public:
    /// Seconds the burst lasts.
    static constexpr float SpawnCoinsDuration = 0.1f;

    /// Designer values.
    std::shared_ptr<engine::AudioClip> claimedOfferSound;
    uint32_t spawnedCoinsCount = 10;
    engine::Ref<IngameCurrencySpawner> coinsSpawner;
    engine::Ref<IngameOfferVFX> explodeVFX;

    void TryClaimReward(ClaimCallback callback) override;
};

/// "Game.IngameOfferFreeGoldReward": claimedOfferSound, spawnedCoinsCount, coinsSpawner, explodeVFX.
void DescribeType(lang::TypeBuilder<IngameOfferFreeGoldReward>& t);

}  // namespace game

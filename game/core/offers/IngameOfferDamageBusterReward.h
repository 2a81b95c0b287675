#pragma once
// The shooter booster for a rewarded video: after a watched video in the offer dialog the box opens and the
// shooter-upgrades booster starts at once for its full duration. Main thread.

#include "game/core/offers/IngameOfferReward.h"

namespace game {

class IngameOfferDamageBusterReward : public IngameOfferReward {
  public:
    /// Designer value.
    engine::Ref<IngameOfferVFX> explodeVFX;

    void TryClaimReward(ClaimCallback callback) override;
};

/// "Game.IngameOfferDamageBusterReward": explodeVFX.
void DescribeType(lang::TypeBuilder<IngameOfferDamageBusterReward>& t);

}  // namespace game

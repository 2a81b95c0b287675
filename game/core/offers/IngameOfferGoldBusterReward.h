#pragma once
// The coins booster for a rewarded video: after a watched video in the offer dialog the box opens and the
// coins booster starts at once for its full duration. Main thread.

#include "game/core/offers/IngameOfferReward.h"

namespace game {

class IngameOfferGoldBusterReward : public IngameOfferReward {
  public:
    /// Designer value.
    engine::Ref<IngameOfferVFX> explodeVFX;

    void TryClaimReward(ClaimCallback callback) override;
};

/// "Game.IngameOfferGoldBusterReward": explodeVFX.
void DescribeType(lang::TypeBuilder<IngameOfferGoldBusterReward>& t);

}  // namespace game

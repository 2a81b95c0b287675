/*
 * Starts the shared dialog claim with this reward's effect and a prize lambda that fetches the
 * coins booster only when the prize is granted.
 */
#include "game/core/offers/IngameOfferGoldBusterReward.h"

#include "game/core/boosters/CoinsBooster.h"
#include "game/core/offers/IngameOfferVFX.h"

namespace game {

void IngameOfferGoldBusterReward::TryClaimReward(ClaimCallback claimCallback) {
    ClaimThroughDialog(std::move(claimCallback), explodeVFX.Get(), [] {
        // Does nothing when the asset yields no booster.
        if (std::shared_ptr<CoinsBooster> booster = CoinsBooster::asset().Value()) booster->ActivateBooster();
    });
}

void DescribeType(lang::TypeBuilder<IngameOfferGoldBusterReward>& t) {
    t.Named("Game.IngameOfferGoldBusterReward")
        .Base<IngameOfferReward>()
        .Field("explodeVFX", &IngameOfferGoldBusterReward::explodeVFX);
}

}  // namespace game

/*
 * Leaves the whole claim flow to ClaimThroughDialog and supplies only the effect and the prize, a
 * lambda that looks the booster up when it runs, not when the claim starts.
 */
#include "game/core/offers/IngameOfferDamageBusterReward.h"

#include "game/core/boosters/ShooterUpgradesBooster.h"
#include "game/core/offers/IngameOfferVFX.h"

namespace game {

void IngameOfferDamageBusterReward::TryClaimReward(ClaimCallback claimCallback) {
    ClaimThroughDialog(std::move(claimCallback), explodeVFX.Get(), [] {
        // Captures nothing, so it needs no live reward object.
        if (std::shared_ptr<ShooterUpgradesBooster> booster = ShooterUpgradesBooster::asset().Value())
            booster->ActivateBooster();
    });
}

void DescribeType(lang::TypeBuilder<IngameOfferDamageBusterReward>& t) {
    t.Named("Game.IngameOfferDamageBusterReward")
        .Base<IngameOfferReward>()
        .Field("explodeVFX", &IngameOfferDamageBusterReward::explodeVFX);
}

}  // namespace game

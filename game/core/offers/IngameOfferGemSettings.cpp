/*
 * Ties the offer to the player's profile: level 0 refuses it, 1 or more allows it, read afresh on
 * each call.
 */
#include "game/core/offers/IngameOfferGemSettings.h"

#include "game/core/profile/Player.h"

namespace game {

bool IngameOfferGemSettings::IsOfferAvailable() {
    return Player::PresigeLevel() > 0;
}

void DescribeType(lang::TypeBuilder<IngameOfferGemSettings>& t) {
    t.Named("Game.IngameOfferGemSettings").Base<IngameOfferReactiveSettings>();
}

}  // namespace game

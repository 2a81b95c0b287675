/*
 * Registers the offer kinds by name; a kind added to the enum needs its own entry here to be known
 * by name.
 */
#include "game/core/offers/IngameOfferType.h"

namespace game {

void DescribeType(lang::TypeBuilder<IngameOfferType>& t) {
    t.Named("Game.IngameOfferType")
        .Value("FreeCoins", IngameOfferType::FreeCoins)
        .Value("X2CoinBonus", IngameOfferType::X2CoinBonus)
        .Value("CoinBonus", IngameOfferType::CoinBonus)
        .Value("GemsBonus", IngameOfferType::GemsBonus)
        .Value("SpeedBonus", IngameOfferType::SpeedBonus);
}

}  // namespace game

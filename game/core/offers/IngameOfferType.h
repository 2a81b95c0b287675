#pragma once
// The kinds of in-level offer a bird carries across the arena.

#include "platform/lang/Type.h"

namespace game {

enum class IngameOfferType {
    FreeCoins = 0,
    X2CoinBonus = 1,
    CoinBonus = 2,
    GemsBonus = 3,
    SpeedBonus = 4,
};

/// "Game.IngameOfferType".
void DescribeType(lang::TypeBuilder<IngameOfferType>& t);

}  // namespace game

#pragma once
// What one in-level offer gives: its type and a base value (designer data). Value works the coin offers out
// from the level and the player; the other types give the base value as it stands. The offer dialog shows
// Value in the short number form. Main thread (it reads the player and the balance tables).

#include "game/core/offers/IngameOfferType.h"
#include "platform/engine/resources/ScriptableObject.h"
#include "platform/lang/Type.h"

namespace game {

class IngameOfferRewardSettings : public engine::ScriptableObject {
  public:
    /// Designer values: for X2CoinBonus a share of the figure's health, for GemsBonus the gems given.
    float value = 0.0f;
    IngameOfferType offerType = IngameOfferType::FreeCoins;

    IngameOfferType OfferType() const { return offerType; }
    /// X2CoinBonus: 2 x (the current level's figure health x value) x the coins booster's multiplier x the
    /// bonus-coins skill; CoinBonus: 2 x the power of every armed shooter x the coins multiplier x the skill
    /// x the A/B record's video reward multiplier. Both are multiplied in that order and rounded half to
    /// even. Any other type: `value` as it stands.
    float Value() const;
};

/// "Game.IngameOfferRewardSettings": value, offerType.
void DescribeType(lang::TypeBuilder<IngameOfferRewardSettings>& t);

}  // namespace game

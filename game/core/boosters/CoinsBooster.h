#pragma once
// The coins booster: while active it doubles the level's result coins, the coin shop's video reward and
// the coin offers. Designer data at "Game/Boosters/CoinsBooster".

#include <cstdint>

#include "game/core/boosters/BaseBooster.h"
#include "game/core/util/ResourceAsset.h"

namespace game {

class CoinsBooster final : public BaseBooster {
  public:
    static constexpr const char* PATH = "Game/Boosters/CoinsBooster";
    /// The shipped booster, loaded on first use.
    static ResourceAsset<CoinsBooster>& asset();

    /// 2 while active, else 1.
    uint32_t CoinsMultiplier() const { return IsActive() ? 2u : 1u; }
};

/// "Game.CoinsBooster".
void DescribeType(lang::TypeBuilder<CoinsBooster>& t);

}  // namespace game

#pragma once
// The kinds of currency thrown onto the arena's field.

#include <cstdint>

#include "platform/lang/Type.h"

namespace game {

enum class IngameCurrencyType : int32_t { None = 0, Coin = 1, Gem = 2 };

/// "Game.IngameCurrencyType".
void DescribeType(lang::TypeBuilder<IngameCurrencyType>& t);

}  // namespace game

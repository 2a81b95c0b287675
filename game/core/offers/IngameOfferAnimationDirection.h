#pragma once
// The way an offer's bird is flying.

#include "platform/lang/Type.h"

namespace game {

enum class IngameOfferAnimationDirection {
    None = 0,
    Left = 1,
    Right = 2,
};

/// "Game.IngameOfferAnimationDirection".
void DescribeType(lang::TypeBuilder<IngameOfferAnimationDirection>& t);

}  // namespace game

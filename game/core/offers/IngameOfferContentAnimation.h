#pragma once
// What an offer shows while it moves (the bird and its box), turned to face the way it flies. Main thread.

#include "game/core/offers/IngameOfferAnimationDirection.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/lang/Type.h"

namespace game {

class IngameOfferContentAnimation : public engine::Behaviour {
  public:
    virtual void UpdateContentForDirection(IngameOfferAnimationDirection direction) = 0;

  protected:
    IngameOfferContentAnimation() = default;
};

/// "Game.IngameOfferContentAnimation" (abstract).
void DescribeType(lang::TypeBuilder<IngameOfferContentAnimation>& t);

}  // namespace game

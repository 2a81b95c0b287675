#pragma once
// The effect of a claimed offer; `callback` runs when the offer has been opened and may go. Main thread.

#include <functional>

#include "platform/engine/core/Behaviour.h"
#include "platform/lang/Type.h"

namespace game {

class IngameOfferVFX : public engine::Behaviour {
  public:
    virtual void Spawn(std::function<void()> callback) = 0;

  protected:
    IngameOfferVFX() = default;
};

/// "Game.IngameOfferVFX" (abstract).
void DescribeType(lang::TypeBuilder<IngameOfferVFX>& t);

}  // namespace game

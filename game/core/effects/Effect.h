#pragma once
// A short pooled visual (a hit spark, a pickup flash, a muzzle flash): EffectPlayer takes it from its pool,
// places and plays it, and it goes back to its pool when it is over. Main thread.

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/math/Vector3.h"
#include "platform/lang/Type.h"

namespace game {

class Effect : public engine::Behaviour {
  public:
    /// Plays the effect at a world position.
    virtual void Play(const engine::Vector3& position) = 0;
    /// Back to its pool at once.
    void Stop();

  protected:
    Effect() = default;
};

/// "Game.Effect" (abstract).
void DescribeType(lang::TypeBuilder<Effect>& t);

}  // namespace game

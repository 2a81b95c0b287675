#pragma once
// An effect that is one particle system (with its children): played at a position, it returns to its pool
// after the system's main duration. Main thread.

#include "game/core/effects/Effect.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/time/Routine.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class ParticleEffect : public Effect {
  public:
    engine::Ref<engine::ParticleSystem> effect;

    void Play(const engine::Vector3& position) override;
    /// Back to its pool at once.
    void StopEffect() { Stop(); }
    /// The main duration of its particle system in seconds (0 without one).
    float Duration() const;

  private:
    engine::Routine ReturnAfter(float seconds);
};

/// "Game.ParticleEffect": effect.
void DescribeType(lang::TypeBuilder<ParticleEffect>& t);

}  // namespace game

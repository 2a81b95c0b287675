#pragma once
// The hit particles of an obstacle: a particle effect with a second system of flying parts whose particle
// count follows the share of the obstacle's health the hit took (a curve from that share to a count), so
// a heavy hit throws more chips than a scratch. Main thread.

#include "game/core/effects/ParticleEffect.h"
#include "platform/engine/math/AnimationCurve.h"

namespace game {

class ObstacleEffect : public ParticleEffect {
  public:
    /// The flying parts.
    engine::Ref<engine::ParticleSystem> partsEffect;
    /// From the hit's share of the obstacle's health (0..1) to the parts' particle count.
    engine::AnimationCurve hitCurve;

    /// The parts' maximum particle count becomes the curve at `healthPart`, rounded half to even.
    void SetMaxParticlesPartEffect(float healthPart);
};

/// "Game.ObstacleEffect": partsEffect, hitCurve.
void DescribeType(lang::TypeBuilder<ObstacleEffect>& t);

}  // namespace game

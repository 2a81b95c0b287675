/*
 * Turns the share of health a hit took into a particle limit for the second system. It has to be
 * set before the effect plays to count for that burst.
 */
#include "game/core/effects/ObstacleEffect.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/render/ParticleSystem.h"

namespace game {

void ObstacleEffect::SetMaxParticlesPartEffect(float healthPart) {
    engine::ParticleSystem* parts = partsEffect.Get();
    if (!parts) return;
    // Under the default rounding mode 2.5 gives 2 and 3.5 gives 4; a curve that dips below zero is
    // held at 0.
    float count = std::nearbyint(hitCurve.Evaluate(healthPart));
    parts->Main().maxParticles = static_cast<int>(std::max(0.0f, count));
}

void DescribeType(lang::TypeBuilder<ObstacleEffect>& t) {
    t.Named("Game.ObstacleEffect")
        .Base<ParticleEffect>()
        .Field("partsEffect", &ObstacleEffect::partsEffect)
        .Field("hitCurve", &ObstacleEffect::hitCurve);
}

}  // namespace game

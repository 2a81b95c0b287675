/*
 * Init prepares a pooled trail for a new shell, and DisableAfterDelay later starts the wait that
 * ends with its return to the pool.
 */
#include "game/core/effects/TrailEffect.h"

#include "framework/pools/ObjectPoolHelper.h"
#include "platform/engine/render/TrailRenderer.h"

namespace game {

TrailEffect::TrailEffect() {
    // DisableAfterDelay starts the routine by this string, so the two names have to stay the same.
    RegisterRoutine("ReturnToPool", &TrailEffect::ReturnToPool);
}

void TrailEffect::Init(const engine::Gradient& gradient) {
    if (engine::TrailRenderer* renderer = trail.Get()) {
        // A reused trail may still hold points from its last flight; they go before the new
        // colours are set.
        renderer->Clear();
        renderer->SetColorGradient(gradient);
    }
}

void TrailEffect::DisableAfterDelay() {
    StartCoroutine("ReturnToPool");
}

engine::Routine TrailEffect::ReturnToPool() {
    co_await engine::WaitForSeconds{delayAfterShellDestroy};
    framework::ObjectPoolHelper::ReturnToPool(GetGameObject());
}

void DescribeType(lang::TypeBuilder<TrailEffect>& t) {
    t.Named("Game.TrailEffect")
        .Base<engine::Behaviour>()
        .Field("trail", &TrailEffect::trail)
        .Field("delayAfterShellDestroy", &TrailEffect::delayAfterShellDestroy);
}

}  // namespace game

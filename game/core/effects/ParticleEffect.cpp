/*
 * Playing moves the object, restarts its particle system and starts a routine that waits for the
 * main duration and then calls Stop, which returns the object to its pool.
 */
#include "game/core/effects/ParticleEffect.h"

#include "platform/engine/core/Transform.h"
#include "platform/engine/render/ParticleSystem.h"

namespace game {

float ParticleEffect::Duration() const {
    const engine::ParticleSystem* system = effect.Get();
    return system ? system->Main().duration : 0.0f;
}

void ParticleEffect::Play(const engine::Vector3& position) {
    GetTransform()->SetPosition(position);
    if (engine::ParticleSystem* system = effect.Get()) {
        // A pooled effect stopped early is still mid-cycle: it starts over.
        system->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
        system->Play(true);
    }
    // This runs even without a particle system: the duration is then 0, so the object still goes
    // back to its pool.
    StartCoroutine(ReturnAfter(Duration()));
}

engine::Routine ParticleEffect::ReturnAfter(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    Stop();
}

void DescribeType(lang::TypeBuilder<ParticleEffect>& t) {
    t.Named("Game.ParticleEffect").Base<Effect>().Field("effect", &ParticleEffect::effect);
}

}  // namespace game

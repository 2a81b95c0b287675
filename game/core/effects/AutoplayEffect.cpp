/*
 * When the object starts, the template is instantiated under its transform and one particle system
 * of the copy is played. Without a template or a copy, nothing happens.
 */
#include "game/core/effects/AutoplayEffect.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/engine/resources/Template.h"

namespace game {

void AutoplayEffect::Start() {
    if (!effect) return;
    engine::GameObject* copy = engine::Object::Instantiate(effect.get(), GetTransform());
    if (!copy) return;
    auto* system = copy->GetComponent<engine::ParticleSystem>();
    // The copy's own system wins; a child's is looked for only when the root has none.
    if (!system) system = copy->GetComponentInChildren<engine::ParticleSystem>();
    if (system) system->Play(true);
}

void DescribeType(lang::TypeBuilder<AutoplayEffect>& t) {
    t.Named("Game.AutoplayEffect").Base<engine::Behaviour>().Field("effect", &AutoplayEffect::effect);
}

}  // namespace game

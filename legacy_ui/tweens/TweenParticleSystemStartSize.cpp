/*
 * Blends the start-size multiplier of a particle system, reaching the system through a reference
 * that is filled on demand. Reading and writing share that lookup, so the starter and the
 * per-frame step work on the same target.
 */
#include "legacy_ui/tweens/TweenParticleSystemStartSize.h"

#include "legacy_ui/tweens/targets/EngineTargets.h"
#include "platform/lang/Type.h"

namespace legacy_ui {

IParticleStartSize* TweenParticleSystemStartSize::TargetParticleSystem() {
    // An empty reference triggers a new lookup on each call; a filled one is reused.
    if (!targetParticleSystem) targetParticleSystem = EngineParticleStartSize::Of(GetGameObject());
    return targetParticleSystem.Get();
}

float TweenParticleSystemStartSize::CurrentSize() {
    IParticleStartSize* system = TargetParticleSystem();
    return system ? system->StartSizeMultiplier() : 0.0f;
}

void TweenParticleSystemStartSize::SetCurrentSize(float size) {
    if (IParticleStartSize* system = TargetParticleSystem()) system->SetStartSizeMultiplier(size);
}

void TweenParticleSystemStartSize::TweenUpdateRuntime(float eased, bool) {
    // From 1 to 3, an eased value of 0.5 sets 2.
    SetCurrentSize(beginSize + (endSize - beginSize) * eased);
}

TweenParticleSystemStartSize* TweenParticleSystemStartSize::SetSize(engine::GameObject* object, float size,
                                                                    float duration) {
    auto* tween = InitObject<TweenParticleSystemStartSize>(object, duration);
    // The begin value is read before Play, while the multiplier still has its old value.
    tween->beginSize = tween->CurrentSize();
    tween->endSize = size;
    tween->Play(true);
    return tween;
}

void DescribeType(lang::TypeBuilder<TweenParticleSystemStartSize>& t) {
    t.Named("LegacyUI.TweenParticleSystemStartSize")
        .Base<Tweener>()
        .Field("endSize", &TweenParticleSystemStartSize::endSize)
        .Field("beginSize", &TweenParticleSystemStartSize::beginSize)
        .Field("targetParticleSystem", &TweenParticleSystemStartSize::targetParticleSystem);
}

}  // namespace legacy_ui

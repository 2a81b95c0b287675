#pragma once
// Tweens the start-size multiplier of the own particle system. Without one nothing changes.

#include "legacy_ui/tweens/Tweener.h"
#include "legacy_ui/tweens/targets/IParticleStartSize.h"

namespace legacy_ui {

class TweenParticleSystemStartSize : public Tweener {
  public:
    float endSize = 0.0f;
    float beginSize = 0.0f;
    /// The own particle system, fetched on first use.
    engine::Ref<IParticleStartSize> targetParticleSystem;

    /// targetParticleSystem, fetched from the own object on first use; null when there is none.
    IParticleStartSize* TargetParticleSystem();
    /// The multiplier; 0 without a particle system.
    float CurrentSize();
    void SetCurrentSize(float size);

    /// Tweens the multiplier on `object` from its current value to `size` in `duration` seconds, from the
    /// next frame on.
    static TweenParticleSystemStartSize* SetSize(engine::GameObject* object, float size, float duration);

  protected:
    void TweenUpdateRuntime(float eased, bool isFinished) override;
};

/// "LegacyUI.TweenParticleSystemStartSize".
void DescribeType(lang::TypeBuilder<TweenParticleSystemStartSize>& t);

}  // namespace legacy_ui

#pragma once
// Tweens the local scale of a transform (its own unless another is assigned).

#include "legacy_ui/tweens/Tweener.h"
#include "platform/engine/math/Vector3.h"

namespace legacy_ui {

class TweenScale : public Tweener {
  public:
    /// The transform it scales; its own object's when absent or destroyed.
    engine::Ref<engine::Transform> targetTransform;
    engine::Vector3 endScale = engine::Vector3::one;
    engine::Vector3 beginScale = engine::Vector3::zero;

    /// targetTransform, fetched from the own object (and kept) when absent or destroyed.
    engine::Transform* TargetTransform();
    void SetTargetTransform(engine::Transform* transform);
    /// The local scale of TargetTransform.
    engine::Vector3 CurrentScale();
    void SetCurrentScale(const engine::Vector3& scale);

    /// Scales `object` from its current scale to `scale` in `duration` seconds, from the next frame on.
    static TweenScale* SetScale(engine::GameObject* object, const engine::Vector3& scale, float duration);

  protected:
    void TweenUpdateRuntime(float eased, bool isFinished) override;
};

/// "LegacyUI.TweenScale".
void DescribeType(lang::TypeBuilder<TweenScale>& t);

}  // namespace legacy_ui

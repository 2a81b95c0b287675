#pragma once
// Tweens the local rotation of a transform (its own unless another is assigned) through Euler angles in
// degrees.

#include "legacy_ui/tweens/Tweener.h"
#include "platform/engine/math/Vector3.h"

namespace legacy_ui {

class TweenRotation : public Tweener {
  public:
    /// The transform it turns; its own object's when absent or destroyed.
    engine::Ref<engine::Transform> targetTransform;
    /// Euler angles in degrees.
    engine::Vector3 endRotation = engine::Vector3::one;
    engine::Vector3 beginRotation = engine::Vector3::zero;

    /// targetTransform, fetched from the own object (and kept) when absent or destroyed.
    engine::Transform* TargetTransform();
    void SetTargetTransform(engine::Transform* transform);
    /// The local rotation of TargetTransform as Euler degrees, each in 0..360.
    engine::Vector3 CurrentRotation();
    void SetCurrentRotation(const engine::Vector3& degrees);

    /// Turns `object` from its current rotation to `rotation` in `duration` seconds, from the next frame on.
    static TweenRotation* SetRotation(engine::GameObject* object, const engine::Vector3& rotation,
                                      float duration);

  protected:
    void TweenUpdateRuntime(float eased, bool isFinished) override;
};

/// "LegacyUI.TweenRotation".
void DescribeType(lang::TypeBuilder<TweenRotation>& t);

}  // namespace legacy_ui

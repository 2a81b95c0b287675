/*
 * Turns a transform by blending Euler angles component by component and writing them as its local
 * rotation. Reads and writes both go through TargetTransform, which falls back to the component's
 * own transform.
 */
#include "legacy_ui/tweens/TweenRotation.h"

#include "platform/lang/Type.h"

namespace legacy_ui {

engine::Transform* TweenRotation::TargetTransform() {
    if (!targetTransform) targetTransform = GetTransform();
    return targetTransform.Get();
}

void TweenRotation::SetTargetTransform(engine::Transform* transform) {
    if (targetTransform.Get() != transform) targetTransform = transform;
}

engine::Vector3 TweenRotation::CurrentRotation() {
    return TargetTransform()->LocalEulerAngles();
}

void TweenRotation::SetCurrentRotation(const engine::Vector3& degrees) {
    TargetTransform()->SetLocalEulerAngles(degrees);
}

void TweenRotation::TweenUpdateRuntime(float eased, bool) {
    // Angles are blended as plain numbers, not along the shortest arc: from 350 to 10 degrees the
    // halfway value is 180.
    SetCurrentRotation(engine::Vector3::LerpUnclamped(beginRotation, endRotation, eased));
}

TweenRotation* TweenRotation::SetRotation(engine::GameObject* object, const engine::Vector3& rotation,
                                          float duration) {
    TweenRotation* tween = InitObject<TweenRotation>(object, duration);
    // Read through the tween, so an already assigned target transform supplies the begin angles
    // rather than the object itself.
    tween->beginRotation = tween->CurrentRotation();
    tween->endRotation = rotation;
    tween->Play(true);
    return tween;
}

void DescribeType(lang::TypeBuilder<TweenRotation>& t) {
    t.Named("LegacyUI.TweenRotation")
        .Base<Tweener>()
        .Field("endRotation", &TweenRotation::endRotation)
        .Field("beginRotation", &TweenRotation::beginRotation)
        .Field("targetTransform", &TweenRotation::targetTransform);
}

}  // namespace legacy_ui

/*
 * Blends a transform's local scale between two vectors, reaching the transform through a lookup
 * that reads and writes share. The starter captures the present scale as the begin value before it
 * starts the run.
 */
#include "legacy_ui/tweens/TweenScale.h"

#include "platform/lang/Type.h"

namespace legacy_ui {

engine::Transform* TweenScale::TargetTransform() {
    // The fallback is stored, so later calls keep using it until another transform is assigned.
    if (!targetTransform) targetTransform = GetTransform();
    return targetTransform.Get();
}

void TweenScale::SetTargetTransform(engine::Transform* transform) {
    if (targetTransform.Get() != transform) targetTransform = transform;
}

engine::Vector3 TweenScale::CurrentScale() {
    return TargetTransform()->LocalScale();
}

void TweenScale::SetCurrentScale(const engine::Vector3& scale) {
    TargetTransform()->SetLocalScale(scale);
}

void TweenScale::TweenUpdateRuntime(float eased, bool) {
    // Unclamped, so a curve value above 1 overshoots: from 1 to 2, a value of 1.1 gives 2.1.
    SetCurrentScale(engine::Vector3::LerpUnclamped(beginScale, endScale, eased));
}

TweenScale* TweenScale::SetScale(engine::GameObject* object, const engine::Vector3& scale, float duration) {
    TweenScale* tween = InitObject<TweenScale>(object, duration);
    tween->beginScale = tween->CurrentScale();
    tween->endScale = scale;
    tween->Play(true);
    return tween;
}

void DescribeType(lang::TypeBuilder<TweenScale>& t) {
    t.Named("LegacyUI.TweenScale")
        .Base<Tweener>()
        .Field("endScale", &TweenScale::endScale)
        .Field("beginScale", &TweenScale::beginScale)
        .Field("targetTransform", &TweenScale::targetTransform);
}

}  // namespace legacy_ui

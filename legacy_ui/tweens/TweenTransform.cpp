/*
 * Blends world position and rotation between two transforms that are read afresh on each step, so
 * the motion follows them if they move.
 */
#include "legacy_ui/tweens/TweenTransform.h"

#include "platform/engine/math/Quaternion.h"
#include "platform/lang/Type.h"

namespace legacy_ui {

void TweenTransform::TweenUpdateRuntime(float eased, bool) {
    engine::Transform* begin = beginTransform.Get();
    engine::Transform* end = endTransform.Get();
    engine::Transform* moving = CachedTransform();
    if (!begin || !end || !moving) return;
    float a = 1.0f - eased;
    // Taken before the position is overwritten, since it is needed to restore the depth below.
    float oldZ = moving->Position().z;
    moving->SetPosition(begin->Position() * a + end->Position() * eased);
    if (ignoreZ) {
        engine::Vector3 p = moving->Position();
        moving->SetPosition({p.x, p.y, oldZ});
    }
    if (ignoreRotation) {
        // When the moving transform is its own begin, this leaves its rotation as it is.
        moving->SetRotation(begin->Rotation());
    } else {
        engine::Vector3 from = begin->EulerAngles(), to = end->EulerAngles();
        moving->SetRotation(engine::Quaternion::Euler(from * a + to * eased));
    }
}

TweenTransform* TweenTransform::SetTransform(engine::GameObject* object, engine::Transform* transform,
                                             float duration) {
    TweenTransform* tween = InitObject<TweenTransform>(object, duration);
    // The begin moves along: from 0 to 100, an eased value of 0.25 reaches 25, and 0.5 then
    // reaches 25 * 0.5 + 100 * 0.5 = 62.5.
    tween->beginTransform = tween->CachedTransform();
    tween->endTransform = transform;
    tween->Play(true);
    return tween;
}

void DescribeType(lang::TypeBuilder<TweenTransform>& t) {
    t.Named("LegacyUI.TweenTransform")
        .Base<Tweener>()
        .Field("ignoreZ", &TweenTransform::ignoreZ)
        .Field("ignoreRotation", &TweenTransform::ignoreRotation)
        .Field("beginTransform", &TweenTransform::beginTransform)
        .Field("endTransform", &TweenTransform::endTransform);
}

}  // namespace legacy_ui

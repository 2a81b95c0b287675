/*
 * Animates an object's scale between upScale and downScale in answer to an item's press events.
 * ButtonDown and ButtonUp store the end points in fromScale and toScale and start a named routine;
 * both routines run ScaleTween, which writes each step through SetLocalScale so that the collider
 * is corrected along with the scale. The end points and elapsedTime are shared by the two
 * directions, so the opposite routine must be stopped before a new one starts.
 */
#include "legacy_ui/gui/UIButtonScaler.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "legacy_ui/layout/SizeSetter.h"
#include "legacy_ui/tweens/ToolkitDisplay.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/time/Time.h"
#include "platform/lang/Type.h"

namespace legacy_ui {

UIButtonScaler::UIButtonScaler() {
    // These names must match the strings given to StartCoroutine and StopCoroutine below.
    RegisterRoutine("DownScaleTween", &UIButtonScaler::DownScaleTween);
    RegisterRoutine("UpScaleTween", &UIButtonScaler::UpScaleTween);
}

engine::Vector3 UIButtonScaler::LocalScale() const {
    return GetTransform()->LocalScale();
}

void UIButtonScaler::SetLocalScale(const engine::Vector3& value) {
    GetTransform()->SetLocalScale(value);
    if (isScaleBoxCollider) return;
    if (engine::BoxCollider2D* box = CachedBoxCollider()) {
        // Dividing by the scale cancels it: an origin size of 90 x 45 at scale 0.9 becomes 100 x
        // 50, which is 90 x 45 again once scaled. A zero scale divides by 1 instead.
        const float s = value.x == 0.0f ? 1.0f : std::fabs(value.x);
        box->SetSize({cachedBoxColliderOriginSize.x / s, cachedBoxColliderOriginSize.y / s});
    }
}

engine::Transform* UIButtonScaler::CachedTransform() const {
    return GetTransform();
}

engine::BoxCollider2D* UIButtonScaler::CachedBoxCollider() {
    if (!cachedBoxCollider_.Get()) {
        engine::BoxCollider2D* box = GetComponent<engine::BoxCollider2D>();
        if (box) {
            const float density = ToolkitDisplay::IsRetina() ? 2.0f : 1.0f;
            // The origin size is taken at the moment of the fetch, before SetLocalScale has
            // resized this collider, so later corrections start from it and do not build up. A 50
            // x 20 box is stored as 100 x 40 on a high-density display.
            cachedBoxColliderOriginSize = {box->Size().x * density, box->Size().y * density, 0.0f};
        }
        cachedBoxCollider_ = box;
    }
    return cachedBoxCollider_.Get();
}

void UIButtonScaler::ButtonDown() {
    StopCoroutine("UpScaleTween");
    if (downDuration > 0.0f) {
        toScale = downScale;
        fromScale = LocalScale();
        StartCoroutine("DownScaleTween");
    } else {
        SetLocalScale(downScale);
    }
}

void UIButtonScaler::ButtonUp() {
    StopCoroutine("DownScaleTween");
    if (upDuration > 0.0f) {
        toScale = upScale;
        // A release at scale 0.95 grows from 0.95, not from downScale, and still takes the whole
        // upDuration.
        fromScale = LocalScale();
        StartCoroutine("UpScaleTween");
    } else {
        SetLocalScale(upScale);
    }
}

float UIButtonScaler::ApplyMethod(float t, Method method) {
    return Tweener::Ease(t, method, true);  // the tweens' easing, always the steeper form
}

engine::Routine UIButtonScaler::DownScaleTween() {
    return ScaleTween(downDuration, downMethod, useDownCurve, &downCurve);
}

engine::Routine UIButtonScaler::UpScaleTween() {
    return ScaleTween(upDuration, upMethod, useUpCurve, &upCurve);
}

// The duration, method and useCurve are copied when the routine starts; the curve and the two end
// points are read afresh each frame, so changes to them show during the run.
engine::Routine UIButtonScaler::ScaleTween(float duration, Method method, bool useCurve,
                                           const engine::AnimationCurve* curve) {
    elapsedTime = 0.0f;
    // Waiting first keeps the delta time of the starting frame out of the tween.
    co_await engine::NextFrame{};
    while (true) {
        elapsedTime += isIgnoringTimeScale ? engine::Time::UnscaledDeltaTime() : engine::Time::DeltaTime();
        if (elapsedTime >= duration) {
            // The last step writes toScale itself, so the end is exact whatever value the curve
            // ends on.
            SetLocalScale(toScale);
            co_return;
        }
        float v = ApplyMethod(std::min(elapsedTime / duration, 1.0f), method);
        // The curve is applied on top of the easing: its input is the eased value, not the elapsed
        // time.
        if (useCurve && curve && !curve->Keys().empty()) v = curve->Evaluate(v);
        SetLocalScale(fromScale * (1.0f - v) + toScale * v);
        co_await engine::NextFrame{};
    }
}

void UIButtonScaler::Awake() {
    if (!cachedUpScaleOnAwake) return;
    // The size setter has to run first, or upScale would hold the unscaled size and OnEnable would
    // write that back. downScale is an absolute scale and is not adjusted to match.
    if (SizeSetter* setter = GetComponent<SizeSetter>()) setter->Init();
    upScale = LocalScale();
}

void UIButtonScaler::OnEnable() {
    if (zindleUIItem* item = myItem.Get()) {
        downSubscription_ =
            item->OnDown().Subscribe(lang::Delegate<void()>(this, &UIButtonScaler::ButtonDown));
        // The choice of event is made here, so changing the flag takes effect at the next enable.
        lang::Event<>& up = useOnReleaseInsteadOfOnUp ? item->OnRelease() : item->OnUp();
        upSubscription_ = up.Subscribe(lang::Delegate<void()>(this, &UIButtonScaler::ButtonUp));
    }
    elapsedTime = 0.0f;
    // Starts from the released scale, so an object disabled while pressed does not come back
    // shrunk.
    SetLocalScale(upScale);
}

void UIButtonScaler::OnDisable() {
    downSubscription_.Reset();
    upSubscription_.Reset();
}

void DescribeType(lang::TypeBuilder<UIButtonScaler>& t) {
    t.Named("LegacyUI.UIButtonScaler")
        .Base<engine::Behaviour>()
        .Field("myItem", &UIButtonScaler::myItem)
        .Field("downDuration", &UIButtonScaler::downDuration)
        .Field("upDuration", &UIButtonScaler::upDuration)
        .Field("downScale", &UIButtonScaler::downScale)
        .Field("upScale", &UIButtonScaler::upScale)
        .Field("cachedUpScaleOnAwake", &UIButtonScaler::cachedUpScaleOnAwake)
        .Field("downMethod", &UIButtonScaler::downMethod)
        .Field("useDownCurve", &UIButtonScaler::useDownCurve)
        .Field("downCurve", &UIButtonScaler::downCurve)
        .Field("upMethod", &UIButtonScaler::upMethod)
        .Field("useUpCurve", &UIButtonScaler::useUpCurve)
        .Field("upCurve", &UIButtonScaler::upCurve)
        .Field("useOnReleaseInsteadOfOnUp", &UIButtonScaler::useOnReleaseInsteadOfOnUp)
        .Field("isIgnoringTimeScale", &UIButtonScaler::isIgnoringTimeScale)
        .Field("isScaleBoxCollider", &UIButtonScaler::isScaleBoxCollider);
}

}  // namespace legacy_ui

#pragma once
// Shrinks a button while it is pressed and grows it back when it is released, each over its own duration
// and easing, driven by the press events of the interface item. Unless isScaleBoxCollider is set, the
// object's 2D box collider is resized against the scale so it keeps its size on screen. A new press or
// release replaces the running routine and starts from the scale reached so far. Main thread only.

#include "legacy_ui/sprites/zindleUIItem.h"
#include "legacy_ui/tweens/Tweener.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/time/Routine.h"

namespace engine {
class BoxCollider2D;
class Transform;
}  // namespace engine

namespace legacy_ui {

class UIButtonScaler : public engine::Behaviour {
  public:
    engine::Ref<zindleUIItem> myItem;
    /// Seconds.
    float downDuration = 0.1f;
    float upDuration = 0.5f;
    engine::Vector3 downScale{0.9f, 0.9f, 0.9f};
    engine::Vector3 upScale{1.0f, 1.0f, 1.0f};
    /// Take upScale from the object's scale when it wakes (after its size setter has scaled it).
    bool cachedUpScaleOnAwake = true;
    Method downMethod = Method::Linear;
    bool useDownCurve = true;
    engine::AnimationCurve downCurve{engine::Keyframe(0.0f, 0.0f, 0.0f, 1.0f),
                                     engine::Keyframe(1.0f, 1.0f, 1.0f, 0.0f)};
    Method upMethod = Method::Linear;
    bool useUpCurve = true;
    engine::AnimationCurve upCurve{engine::Keyframe(0.0f, 0.0f, 0.0f, 1.0f),
                                   engine::Keyframe(1.0f, 1.0f, 1.0f, 0.0f)};
    bool useOnReleaseInsteadOfOnUp = false;
    bool isIgnoringTimeScale = false;
    /// The collider scales with the button.
    bool isScaleBoxCollider = false;
    /// The collider's size when it was fetched (doubled on a high-density display); z unused.
    engine::Vector3 cachedBoxColliderOriginSize;
    engine::Vector3 toScale{1.0f, 1.0f, 1.0f};
    engine::Vector3 fromScale{1.0f, 1.0f, 1.0f};
    float elapsedTime = 0.0f;

    UIButtonScaler();

    zindleUIItem* MyItem() const { return myItem.Get(); }
    engine::Vector3 LocalScale() const;
    /// Scales the object; the collider (unless isScaleBoxCollider) gets its origin size / |x scale|.
    void SetLocalScale(const engine::Vector3& value);
    bool UseOnReleaseInsteadOfOnUp() const { return useOnReleaseInsteadOfOnUp; }
    bool IsIgnoringTimeScale() const { return isIgnoringTimeScale; }
    engine::Transform* CachedTransform() const;
    /// The object's box collider, fetched while none is held.
    engine::BoxCollider2D* CachedBoxCollider();

    void ButtonDown();
    void ButtonUp();
    /// t clamped into 0..1 and eased (steeper curves).
    static float ApplyMethod(float t, Method method);

    engine::Routine DownScaleTween();
    engine::Routine UpScaleTween();

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Routine ScaleTween(float duration, Method method, bool useCurve,
                               const engine::AnimationCurve* curve);

    engine::Ref<engine::BoxCollider2D> cachedBoxCollider_;
    lang::Subscription downSubscription_;
    lang::Subscription upSubscription_;
};

/// "LegacyUI.UIButtonScaler".
void DescribeType(lang::TypeBuilder<UIButtonScaler>& t);

}  // namespace legacy_ui

/*
 * Adapts the begin and end positions to the screen at wake, then writes a blend of the two as the
 * local position on each step. The adapted values overwrite the fields, so positions assigned
 * after waking are used as stored.
 */
#include "legacy_ui/tweens/TweenPosition.h"

#include "legacy_ui/tweens/ToolkitDisplay.h"
#include "platform/lang/Type.h"

namespace legacy_ui {

void TweenPosition::Awake() {
    if (!useAbsolutePosValues) {
        // Recalculation takes precedence over the density doubling; the two are not combined.
        if (needRecalculatePositions) {
            beginPosition = ToolkitDisplay::RecalculatePosition(beginPosition);
            endPosition = ToolkitDisplay::RecalculatePosition(endPosition);
        } else if (ToolkitDisplay::IsRetina()) {
            // Depth is left alone: (10, 20, 5) becomes (20, 40, 5).
            beginPosition = {beginPosition.x * 2.0f, beginPosition.y * 2.0f, beginPosition.z};
            endPosition = {endPosition.x * 2.0f, endPosition.y * 2.0f, endPosition.z};
        }
    }
    Tweener::Awake();
}

void TweenPosition::TweenUpdateRuntime(float eased, bool) {
    // The weights add up to 1: from x 0 to x 100, an eased value of 0.25 gives 25.
    CachedTransform()->SetLocalPosition(beginPosition * (1.0f - eased) + endPosition * eased);
}

TweenPosition* TweenPosition::SetPosition(engine::GameObject* object, const engine::Vector3& position,
                                          float duration) {
    TweenPosition* tween = InitObject<TweenPosition>(object, duration);
    tween->beginPosition = object->GetTransform()->LocalPosition();
    tween->endPosition = position;
    tween->Play(true);
    return tween;
}

void DescribeType(lang::TypeBuilder<TweenPosition>& t) {
    t.Named("LegacyUI.TweenPosition")
        .Base<Tweener>()
        .Field("beginPosition", &TweenPosition::beginPosition)
        .Field("endPosition", &TweenPosition::endPosition)
        .Field("useAbsolutePosValues", &TweenPosition::useAbsolutePosValues)
        .Field("needRecalculatePositions", &TweenPosition::needRecalculatePositions);
}

}  // namespace legacy_ui

/*
 * Plays a slide as a coroutine: Play turns the two offsets into absolute positions around the base
 * taken in Awake, and Move steps the rectangle between them each frame. The base is never updated,
 * so repeated slides do not drift.
 */
#include "game/shell/views/TweenAnchorPosition.h"

#include <utility>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/time/Time.h"
#include "platform/engine/ui/RectTransform.h"

namespace game {

void TweenAnchorPosition::Awake() {
    if (engine::RectTransform* rect = Rect()) anchoredPosition_ = rect->AnchoredPosition();
}

engine::RectTransform* TweenAnchorPosition::Rect() {
    if (!rectTransform_) rectTransform_ = GetComponent<engine::RectTransform>();
    return rectTransform_.Get();
}

void TweenAnchorPosition::Play(std::function<void()> onFinish, bool forward) {
    if (!GetGameObject()->ActiveInHierarchy()) return;
    if (move_.IsRunning()) StopCoroutine(move_);
    move_ = {};
    // Move calls the callback unconditionally, and calling an empty std::function would throw.
    if (!onFinish) onFinish = [] {};
    engine::Vector2 from = anchoredPosition_ + (forward ? begin : end);
    engine::Vector2 to = anchoredPosition_ + (forward ? end : begin);
    // A slide that ends in its first step has already called back, and the callback may have started
    // another one: keep the handle only while this one runs.
    engine::RoutineHandle handle = StartCoroutine(Move(from, to, std::move(onFinish)));
    if (handle.IsRunning()) move_ = handle;
}

engine::Routine TweenAnchorPosition::Move(engine::Vector2 from, engine::Vector2 to,
                                          std::function<void()> onFinish) {
    float t = 0.0f;
    while (t < duration) {
        // With a duration of 0.2 and frames of 0.1, the steps evaluate the curve at 0 and 0.5; the
        // end position is set after the loop.
        if (engine::RectTransform* rect = Rect())
            rect->SetAnchoredPosition(from + (to - from) * curve.Evaluate(t / duration));
        t += ignoreTimeScale ? engine::Time::UnscaledDeltaTime() : engine::Time::DeltaTime();
        co_yield nullptr;
    }
    // Lands exactly on the target even if the last frame overshot or the curve does not end at 1.
    if (engine::RectTransform* rect = Rect()) rect->SetAnchoredPosition(to);
    // Cleared before the callback, so IsPlaying is already false there and a new Play does not
    // stop the routine that is calling it.
    move_ = {};
    onFinish();
}

void DescribeType(lang::TypeBuilder<TweenAnchorPosition>& t) {
    t.Named("Game.TweenAnchorPosition")
        .Base<engine::Behaviour>()
        .Field("begin", &TweenAnchorPosition::begin)
        .Field("end", &TweenAnchorPosition::end)
        .Field("curve", &TweenAnchorPosition::curve)
        .Field("duration", &TweenAnchorPosition::duration)
        .Field("showGizmos", &TweenAnchorPosition::showGizmos)
        .Field("ignoreTimeScale", &TweenAnchorPosition::ignoreTimeScale);
}

}  // namespace game

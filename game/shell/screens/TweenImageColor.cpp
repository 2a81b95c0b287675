/*
 * Play replaces a running fade with a new Move coroutine, which adds up frame time, writes the
 * blended colour to the image once a frame, then sets the exact final colour and calls back. Both
 * share move_, the handle of the current fade.
 */
#include "game/shell/screens/TweenImageColor.h"

#include <algorithm>
#include <utility>

#include "platform/engine/time/Time.h"
#include "platform/engine/ui/Image.h"

namespace game {

void TweenImageColor::Awake() {
    image_ = GetComponent<engine::Image>();
}

void TweenImageColor::Apply(const engine::Color& color) {
    if (engine::Image* image = image_.Get()) image->SetColor(color);
}

void TweenImageColor::Play(OnFinish onFinish, bool forward) {
    if (move_.IsRunning()) StopCoroutine(move_);
    move_ = {};
    if (!onFinish) onFinish = [] {};
    engine::RoutineHandle handle = StartCoroutine(Move(std::move(onFinish), forward));
    // A fade that ends in its first step may have started another from its callback.
    if (handle.IsRunning()) move_ = handle;
}

engine::Routine TweenImageColor::Move(OnFinish onFinish, bool forward) {
    float elapsed = 0.0f;
    while (elapsed < Duration) {
        elapsed += ignoreTimeScale ? engine::Time::UnscaledDeltaTime() : engine::Time::DeltaTime();
        float fraction = elapsed / Duration;
        // Backward mirrors the fraction: with Duration 2 and 0.5 seconds elapsed it is 0.25
        // forward and 0.75 backward.
        if (!forward) fraction = 1.0f - fraction;
        fraction = std::clamp(fraction, 0.0f, 1.0f);
        Apply(Begin + (End - Begin) * fraction);
        co_yield nullptr;
    }
    Apply(forward ? End : Begin);
    // Cleared before the callback, so that a Play made from it does not stop the coroutine that is
    // still running it.
    move_ = {};
    onFinish();
}

void DescribeType(lang::TypeBuilder<TweenImageColor>& t) {
    t.Named("Game.TweenImageColor")
        .Base<engine::Behaviour>()
        .Field("Begin", &TweenImageColor::Begin)
        .Field("End", &TweenImageColor::End)
        .Field("Duration", &TweenImageColor::Duration)
        .Field("ignoreTimeScale", &TweenImageColor::ignoreTimeScale);
}

}  // namespace game

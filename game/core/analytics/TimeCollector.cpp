/*
 * Counts seconds of foreground play by adding each frame's delta while an update subscription is
 * held. Background events drop and restore that subscription, and GameAnalytics clears the counter
 * after saving it. The mutex guards the state because those events may arrive on another thread
 * than the frames.
 */
#include "game/core/analytics/TimeCollector.h"

#include <mutex>

#include "framework/android/QroApplicationStateRegister.h"
#include "framework/scheduling/Sheduler.h"
#include "framework/util/StaticState.h"
#include "platform/engine/time/Time.h"

namespace game {

namespace {

struct State {
    std::mutex mutex;
    float value = 0.0f;
    bool started = false;
    lang::Subscription step;
};

State& Get() {
    static State state;
    return state;
}

const framework::QroApplicationStateRegister::Handler& BackgroundHandler() {
    static const framework::QroApplicationStateRegister::Handler handler(&TimeCollector::OnEnteredBackground);
    return handler;
}

}  // namespace

void TimeCollector::Start() {
    {
        std::lock_guard lock(Get().mutex);
        // The flag is claimed under the lock, which is released before OnEnteredBackground locks
        // again.
        if (Get().started) return;
        Get().started = true;
    }
    framework::StaticState::Register(&TimeCollector::ResetStatics);
    // Begins counting at once instead of waiting for the first return from the background.
    OnEnteredBackground(false);
    framework::QroApplicationStateRegister::AddOnApplicationEnteredBackground(BackgroundHandler());
}

float TimeCollector::Value() {
    std::lock_guard lock(Get().mutex);
    return Get().value;
}

void TimeCollector::SetValue(float seconds) {
    std::lock_guard lock(Get().mutex);
    Get().value = seconds;
}

void TimeCollector::OnEnteredBackground(bool entered) {
    std::lock_guard lock(Get().mutex);
    // The Active check keeps a repeated return from replacing a live subscription.
    if (entered)
        Get().step.Reset();
    else if (!Get().step.Active())
        Get().step = framework::Sheduler::OnUpdate().Subscribe(lang::Delegate<void()>(&TimeCollector::Step));
}

void TimeCollector::Reset() {
    SetValue(0.0f);
}

void TimeCollector::Step() {
    const float delta = engine::Time::DeltaTime();
    std::lock_guard lock(Get().mutex);
    Get().value += delta;
}

void TimeCollector::ResetStatics() {
    framework::QroApplicationStateRegister::RemoveOnApplicationEnteredBackground(BackgroundHandler());
    std::lock_guard lock(Get().mutex);
    Get().step.Reset();
    Get().value = 0.0f;
    // Allows Start to register again.
    Get().started = false;
}

}  // namespace game

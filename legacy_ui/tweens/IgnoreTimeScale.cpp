/*
 * Measures real time between calls, unaffected by the game's time scale. OnEnable sets the
 * starting mark; UpdateRealDeltaTime measures from it and moves it on.
 */
#include "legacy_ui/tweens/IgnoreTimeScale.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/time/Time.h"
#include "platform/lang/Type.h"

namespace legacy_ui {

void IgnoreTimeScale::OnEnable() {
    timeStarted_ = true;
    timeDelta_ = 0.0f;
    lastRealTime_ = engine::Time::RealtimeSinceStartup();
}

float IgnoreTimeScale::UpdateRealDeltaTime() {
    float now = engine::Time::RealtimeSinceStartup();
    realTime_ = now;
    float result;
    if (timeStarted_) {
        // For example, 0.0166789 s gives 0.01667 and carries 0.0000089. The carry is worked out
        // before the cap below, so time beyond 1 s is dropped, not paid out later.
        float d = std::max(now - lastRealTime_, 0.0f) + actual_;
        // trunc, not a cast to int: a long pause between calls must not overflow
        result = std::trunc(d * 100000.0f) * 0.00001f;
        timeDelta_ = result;
        actual_ = d - result;
        if (result > 1.0f) timeDelta_ = result = 1.0f;
    } else {
        // Reached only when a call comes before the first OnEnable: there is no mark to measure
        // from yet.
        timeDelta_ = 0.0f;
        timeStarted_ = true;
        result = 0.0f;
    }
    lastRealTime_ = now;
    return result;
}

void DescribeType(lang::TypeBuilder<IgnoreTimeScale>& t) {
    t.Named("LegacyUI.IgnoreTimeScale").Base<engine::Behaviour>();
}

}  // namespace legacy_ui

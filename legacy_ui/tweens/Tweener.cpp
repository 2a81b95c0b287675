/*
 * Advances a progress value each frame, eases it and hands the result to the subclass hook that
 * applies it. Update waits out the delay, steps the progress, fires timed callbacks, then wraps,
 * bounces or finishes according to the style. Sample is the single path to the hooks, shared by
 * running tweens and immediate jumps. Direction comes from the reversed flag and from the sign of
 * the cached rate. Waking leaves the tween disabled until it is played or sent to a state.
 */
#include "legacy_ui/tweens/Tweener.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/device/Application.h"
#include "platform/engine/time/Time.h"
#include "platform/lang/Type.h"

namespace legacy_ui {

namespace {

// The single-precision values the easings were tuned with.
constexpr float kHalfPi = 1.5707964f;
constexpr float kTwoPi = 6.2831855f;

// Sine in double, rounded to float, as the engine's float maths does.
float Sin(float x) {
    return static_cast<float>(std::sin(static_cast<double>(x)));
}

}  // namespace

Tweener::Tweener() {
    // The name must match the one RunWaitTimer and ResetWaitTimer pass.
    RegisterRoutine("WaitAndDo", &Tweener::WaitAndDo);
}

// ================================================================================================
// State
// ================================================================================================

float Tweener::AmountPerDelta() {
    // The rate is recomputed only when an input changed. A duration of 2 scaled by 0.5 gives 1 per
    // second; a product of zero or less gives 10000, which crosses the whole range in 0.1
    // milliseconds.
    if (duration != cachedDuration_ || scaleDuration != cachedScaleDuration_) {
        cachedDuration_ = duration;
        cachedScaleDuration_ = scaleDuration;
        float product = duration * scaleDuration;
        amountPerDelta_ = product > 0.0f ? 1.0f / product : 10000.0f;
    }
    return amountPerDelta_ * (isReversed_ ? -1.0f : 1.0f);
}

engine::Transform* Tweener::CachedTransform() {
    if (!cachedTransform_) cachedTransform_ = GetTransform();
    return cachedTransform_.Get();
}

void Tweener::SetDelay(float delay) {
    delay_ = delay;
    // Makes the next Update measure the delay from its own time.
    started_ = false;
}

std::string Tweener::TargetName() const {
    return Name();
}

bool Tweener::IsBeginStateSet() const {
    // An enabled tween is never at rest, even when its progress is at 0.
    return !Enabled() && factor_ < TWEEN_FACTOR_EPSILON;
}

bool Tweener::IsEndStateSet() const {
    return !Enabled() && factor_ > 1.0f - TWEEN_FACTOR_EPSILON;
}

// ================================================================================================
// Running
// ================================================================================================

void Tweener::Awake() {
    // This samples through the subclass hook, so a subclass must prepare its values before calling
    // the base wake.
    if (shouldSetBeginStateAtStart) SetBeginStateImmediately();
    SetEnabled(false);
}

void Tweener::Update() {
    // Step and clock come from the same time source, so the delay and the motion agree under a
    // changed time scale.
    float delta = ignoreTimeScale ? engine::Time::UnscaledDeltaTime() : engine::Time::DeltaTime();
    float now = ignoreTimeScale ? engine::Time::UnscaledTime() : engine::Time::ScaledTime();
    if (!started_) {
        started_ = true;
        // The delay counts from the first update, not from Play; with no delay the tween advances
        // in this same frame.
        startTime_ = now + delay_;
    }
    if (now < startTime_) return;

    engine::Ref<Tweener> self(this);  // a callback may destroy this tween on the spot
    float old = factor_;
    factor_ = old + delta * AmountPerDelta();

    // Index walk, reading the list afresh each time: a callback may add or remove entries.
    for (size_t i = 0; i < timedCallbacks_.size(); ++i) {
        // Copied, because the callback may erase its own entry from the list while it runs.
        TimedCallback entry = timedCallbacks_[i].second;
        // Tested before the progress is wrapped, so a step from 0.95 to 1.05 still fires an entry
        // at 0.98.
        if (entry.callback && old < entry.time && entry.time < factor_) {
            entry.callback(*this);
            if (!self) return;
        }
    }

    if (style == Style::Loop) {
        // Keeps the fraction: 1.25 becomes 0.25, and -0.25 becomes 0.75.
        if (factor_ > 1.0f || factor_ < 0.0f) factor_ -= std::floor(factor_);
    } else if (style == Style::PingPong) {
        if (factor_ > 1.0f) {
            // The overshoot is reflected: 1.25 becomes 0.75, and the flipped rate moves the next
            // step downwards.
            factor_ = 1.0f - (factor_ - std::floor(factor_));
            amountPerDelta_ = -amountPerDelta_;
        } else if (factor_ < 0.0f) {
            // Likewise at the lower end: -0.25 becomes 0.25 and the rate flips again.
            factor_ = -factor_ - std::floor(-factor_);
            amountPerDelta_ = -amountPerDelta_;
        }
    }

    // The bounds are strict, so progress of exactly 1 is sampled as unfinished and a later step
    // ends the run.
    if (style == Style::Once && (factor_ > 1.0f || factor_ < 0.0f)) {
        // Clamped so that the last sample lands on the end value whatever the frame length.
        factor_ = std::clamp(factor_, 0.0f, 1.0f);
        Sample(factor_, true);
        if (!self) return;
        // Disabled before the callbacks, so one that calls Play leaves the tween running.
        SetEnabled(false);
        onFinished_.Raise(*this);
        if (!self) return;
        invokeWhenFinished.Call();
    } else {
        Sample(factor_, false);
    }
}

void Tweener::Play(bool forward) {
    // Progress and delay are untouched, so a change of direction midway continues from the current
    // point.
    isReversed_ = !forward;
    SetEnabled(true);
}

void Tweener::ResetTween(bool isFinished) {
    // Goes to the starting end of the current direction: 1 when reversed, otherwise 0.
    factor_ = isReversed_ ? 1.0f : 0.0f;
    Sample(factor_, isFinished);
}

float Tweener::Ease(float value, Method method, bool steeperCurves) {
    float t = std::clamp(value, 0.0f, 1.0f);
    float v = t;
    switch (method) {
        case Method::Linear:
            break;
        case Method::EaseIn:
            // At t = 0.5 this gives about 0.293; the steeper form squares it to about 0.086.
            v = 1.0f - Sin((1.0f - t) * kHalfPi);
            if (steeperCurves) v *= v;
            break;
        case Method::EaseOut:
            v = Sin(t * kHalfPi);
            if (steeperCurves) {
                // Squares the distance still to go: 0.707 at t = 0.5 becomes about 0.914.
                v = 1.0f - v;
                v = 1.0f - v * v;
            }
            break;
        case Method::EaseInOut:
            // Slow at both ends and 0.5 in the middle; t = 0.25 gives about 0.091.
            v = t - Sin(kTwoPi * t) / kTwoPi;
            if (steeperCurves) {
                // Works on the signed distance from the middle so both halves bend alike; 0.091
                // becomes about 0.017.
                float c = v * 2.0f - 1.0f;
                float sign = c < 0.0f ? -1.0f : 1.0f;
                float rest = 1.0f - c * sign;
                v = sign * (1.0f - rest * rest) * 0.5f + 0.5f;
            }
            break;
    }
    return v;
}

void Tweener::Sample(float value, bool isFinished) {
    float v = Ease(value);
    // The curve receives the eased value, not the raw progress, and its result is passed on
    // without clamping.
    if (useCurve) v = animationCurve.Evaluate(v);
    if (engine::Application::IsPlaying())
        TweenUpdateRuntime(v, isFinished);
    else
        TweenUpdateEditor(v);
}

// ================================================================================================
// Rest states
// ================================================================================================

void Tweener::SetBeginState(float delay, const TweenCallback& callback) {
    RunToState(false, delay, callback);
}

void Tweener::SetEndState(float delay, const TweenCallback& callback) {
    RunToState(true, delay, callback);
}

void Tweener::RunToState(bool toEnd, float delay, const TweenCallback& callback) {
    engine::GameObject* object = GetGameObject();
    // Only an object active in the scene gets updates, so for others the state is applied at once
    // and the callback called directly.
    if (object && object->ActiveSelf() && object->ActiveInHierarchy()) {
        delay_ = delay;
        started_ = false;
        // Replaces the finish callbacks registered so far. Progress is not reset, so the run
        // starts wherever the tween stands.
        SetOnFinishedDelegate(callback);
        isReversed_ = !toEnd;
        SetEnabled(true);
        return;
    }
    // Through the virtual slots: a subclass may refine the jump.
    if (toEnd)
        SetEndStateImmediately();
    else
        SetBeginStateImmediately();
    if (callback) callback(*this);
}

void Tweener::SetBeginStateImmediately() {
    // Sets the progress too, so a later Play(true) starts from here. Whether the tween is enabled
    // does not change.
    factor_ = 0.0f;
    Sample(0.0f, true);
}

void Tweener::SetEndStateImmediately() {
    factor_ = 1.0f;
    Sample(1.0f, true);
}

// ================================================================================================
// Callbacks
// ================================================================================================

void Tweener::AddOnFinishedDelegate(const TweenCallback& callback) {
    if (callback) onFinished_.Add(callback);
}

void Tweener::RemoveOnFinishedDelegate(const TweenCallback& callback) {
    if (callback) onFinished_.Remove(callback);
}

void Tweener::SetOnFinishedDelegate(const TweenCallback& callback) {
    onFinished_.Clear();
    if (callback) onFinished_.Add(callback);
}

void Tweener::AddTimedCallback(const std::string& key, float time, const TweenCallback& callback) {
    if (key.empty()) return;
    AddTimedCallback(key, TimedCallback(callback, time));
}

void Tweener::AddTimedCallback(const std::string& key, const TimedCallback& timedCallback) {
    if (key.empty() || !timedCallback.callback) return;
    // The first entry under a key stays; to replace it, remove it first.
    for (const auto& entry : timedCallbacks_)
        if (entry.first == key) return;
    timedCallbacks_.emplace_back(key, timedCallback);
}

void Tweener::RemoveTimedCallback(const std::string& key) {
    if (key.empty()) return;
    auto it = std::find_if(timedCallbacks_.begin(), timedCallbacks_.end(),
                           [&](const auto& entry) { return entry.first == key; });
    if (it != timedCallbacks_.end()) timedCallbacks_.erase(it);
}

void Tweener::SetTimedCallback(float time, const TweenCallback& callback) {
    if (callback)
        AddTimedCallback(kOldVersionDefaultKey, time, callback);
    else
        RemoveTimedCallback(kOldVersionDefaultKey);
}

// ================================================================================================
// Wait timer
// ================================================================================================

void Tweener::RunWaitTimer(float waitTime, const WaitAction& action) {
    // Stored before the start, so the routine finds it when the wait is over. There is one slot,
    // shared by all waits of this tween.
    waitAndDoCallback_ = action;
    StartCoroutine("WaitAndDo", waitTime);
}

void Tweener::ResetWaitTimer() {
    waitAndDoCallback_ = nullptr;
    StopCoroutine("WaitAndDo");
}

engine::Routine Tweener::WaitAndDo(float wait) {
    // Measured on scaled time even when ignoreTimeScale is set, so a time scale of 0 holds the
    // wait.
    float start = engine::Time::ScaledTime();
    while (engine::Time::ScaledTime() - start < wait) co_yield nullptr;
    if (waitAndDoCallback_) waitAndDoCallback_();
}

// ================================================================================================
// Type declarations
// ================================================================================================

void DescribeType(lang::TypeBuilder<Method>& t) {
    t.Named("LegacyUI.Method")
        .Value("Linear", Method::Linear)
        .Value("EaseIn", Method::EaseIn)
        .Value("EaseOut", Method::EaseOut)
        .Value("EaseInOut", Method::EaseInOut);
}

void DescribeType(lang::TypeBuilder<Style>& t) {
    t.Named("LegacyUI.Style")
        .Value("Once", Style::Once)
        .Value("Loop", Style::Loop)
        .Value("PingPong", Style::PingPong);
}

void DescribeType(lang::TypeBuilder<ITweener>& t) {
    t.Named("LegacyUI.ITweener").AsInterface();
}

void DescribeType(lang::TypeBuilder<ITweenerMini>& t) {
    t.Named("LegacyUI.ITweenerMini").AsInterface();
}

void DescribeType(lang::TypeBuilder<Tweener>& t) {
    // The delay and direction are among the described fields; the running progress and start time
    // are not.
    t.Named("LegacyUI.Tweener")
        .Base<IgnoreTimeScale>()
        .Interface<ITweener>()
        .Interface<ITweenerMini>()
        .Field("method", &Tweener::method)
        .Field("style", &Tweener::style)
        .Field("animationCurve", &Tweener::animationCurve)
        .Field("useCurve", &Tweener::useCurve)
        .Field("ignoreTimeScale", &Tweener::ignoreTimeScale)
        .Field("duration", &Tweener::duration)
        .Field("scaleDuration", &Tweener::scaleDuration)
        .Field("steeperCurves", &Tweener::steeperCurves)
        .Field("invokeWhenFinished", &Tweener::invokeWhenFinished)
        .Field("shouldSetBeginStateAtStart", &Tweener::shouldSetBeginStateAtStart)
        .Field("notUsedForScreenAnimatingCondition", &Tweener::notUsedForScreenAnimatingCondition_)
        .Field("delay", &Tweener::delay_)
        .Field("isReversed", &Tweener::isReversed_);
}

}  // namespace legacy_ui

/*
 * Runs a chain of pulses in which each finished one arms the next: Play rewinds the tween and
 * hands it BounceDone, and BounceDone does the same again after a computed pause. isActive_ links
 * the parts: clearing it lets a running pulse end without a successor. Update advances the session
 * clock, which BounceDone reads to decide when a different pause is due.
 */
#include "legacy_ui/tweens/GUIBounceControl.h"

#include "platform/engine/math/Random.h"
#include "platform/engine/time/Time.h"
#include "platform/lang/Type.h"

namespace legacy_ui {

TweenScale* GUIBounceControl::BounceTween() {
    if (!bounceTween) {
        TweenScale* found = GetComponent<TweenScale>();
        bounceTween = found ? found : GetGameObject()->AddComponent<TweenScale>();
    }
    return bounceTween.Get();
}

void GUIBounceControl::Play() {
    TweenScale* tween = BounceTween();
    tween->duration = duration;
    tween->SetBeginStateImmediately();
    tween->SetEndState(startDelay, TweenCallback(this, &GUIBounceControl::BounceDone));
    sessionTime = 0.0f;
    isActive_ = true;
}

void GUIBounceControl::Stop(bool immediately) {
    isActive_ = false;
    if (!immediately) return;
    TweenScale* tween = BounceTween();
    tween->SetOnFinishedDelegate(nullptr);
    tween->SetBeginStateImmediately();
    tween->SetEnabled(false);
}

void GUIBounceControl::Show(const GUIControlCallback& onFinished, bool immediately, float delay,
                            bool callInvokes) {
    // The base show comes first because it activates the object. Under an inactive parent it calls
    // this override again with immediately set, so Play runs twice and the second run starts over.
    GUIControl::Show(onFinished, immediately, delay, callInvokes);
    Play();
}

void GUIBounceControl::Hide(const GUIControlCallback& onFinished, bool immediately, float delay,
                            bool callInvokes) {
    // If the base repeats the hide as immediate, the inner call has already done the full stop and
    // the outer one only clears the flag again.
    GUIControl::Hide(onFinished, immediately, delay, callInvokes);
    Stop(immediately);
}

void GUIBounceControl::Update() {
    if (isActive_) sessionTime += engine::Time::DeltaTime();
}

void GUIBounceControl::OnEnable() {
    if (isActive_) BounceTween()->SetEnabled(true);
}

void GUIBounceControl::OnDisable() {
    // Only a tween already found: this also runs while the object is being destroyed.
    if (TweenScale* tween = bounceTween.Get()) tween->SetEnabled(false);
}

void GUIBounceControl::BounceDone(ITweener& finished) {
    finished.SetOnFinishedDelegate(nullptr);
    if (!isActive_) return;
    if (!loopBounce || !GetGameObject()->ActiveSelf()) {
        isActive_ = false;
        return;
    }
    // An inactive parent ends the chain: OnEnable then finds the flag false, and a new Play is
    // needed.
    isActive_ = GetGameObject()->ActiveInHierarchy();
    if (!isActive_) return;
    TweenScale* tween = BounceTween();
    tween->SetBeginStateImmediately();
    float delay = middleDelay;
    // With a middleDelay of 2 and 25 percent the pause lies between 1.5 and 2.5 seconds.
    if (randomMiddleDelay)
        delay +=
            middleDelay * engine::Random::Range(-randomMiddleDelayPercent, randomMiddleDelayPercent) / 100.0f;
    // With a period of 10 and an extra 3, a clock at 10.4 adds 3 to the pause and restarts from
    // -3.
    if (bounceSessionTime > 0.0f && sessionTime > bounceSessionTime) {
        delay += bounceSessionDelay;
        sessionTime = -bounceSessionDelay;  // the pause does not count towards the next period
    }
    tween->SetEndState(delay, TweenCallback(this, &GUIBounceControl::BounceDone));
}

void DescribeType(lang::TypeBuilder<GUIBounceControl>& t) {
    // isActive_ and sessionTime are not listed; Play sets both afresh.
    t.Named("LegacyUI.GUIBounceControl")
        .Base<GUIControl>()
        .Field("loopBounce", &GUIBounceControl::loopBounce)
        .Field("startDelay", &GUIBounceControl::startDelay)
        .Field("middleDelay", &GUIBounceControl::middleDelay)
        .Field("randomMiddleDelay", &GUIBounceControl::randomMiddleDelay)
        .Field("randomMiddleDelayPercent", &GUIBounceControl::randomMiddleDelayPercent)
        .Field("duration", &GUIBounceControl::duration)
        .Field("bounceSessionTime", &GUIBounceControl::bounceSessionTime)
        .Field("bounceSessionDelay", &GUIBounceControl::bounceSessionDelay)
        .Field("bounceTween", &GUIBounceControl::bounceTween);
}

}  // namespace legacy_ui

/*
 * Moves a tree of tweens and child controls between two resting states. The shorter Show and Hide
 * overloads funnel into the four-argument ones, which arm the tweens, pass the call on to the
 * children with the delays added up, and on an active object leave the waiting to StartAnimation.
 * Each child shown or hidden this way runs its own routine, while the parent's polls IsSettled
 * over the whole subtree. Entries with an empty reference are logged when showing or hiding and
 * skipped silently elsewhere.
 */
#include "legacy_ui/tweens/GUIControl.h"

#include <algorithm>
#include <string>

#include "framework/util/CustomDebug.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/time/Time.h"
#include "platform/lang/Type.h"

namespace legacy_ui {

namespace {
constexpr const char* kTweenNotSet = ": Tween on GUIControl component not set!";
constexpr const char* kControlNotSet = ": Child control on GUIControl component not set!";
// How often the animation routine looks whether the tree has settled.
constexpr float kPollSeconds = 0.1f;

// A variance of 0.4 gives an offset from -0.2 to 0.2, so a 0.5 second delay becomes 0.3 to 0.7.
float RandomOffset(float variance) {
    return engine::Random::Range(-variance * 0.5f, variance * 0.5f);
}
}  // namespace

engine::Transform* GUIControl::CachedTransform() {
    if (!cachedTransform_) cachedTransform_ = GetTransform();
    return cachedTransform_.Get();
}

void GUIControl::LogUnset(const char* what) const {
    framework::CustomDebug::LogError(Name() + what);
}

// ================================================================================================
// State
// ================================================================================================

bool GUIControl::IsShown() const {
    return IsSettled(true);
}

bool GUIControl::IsHidden() const {
    return IsSettled(false);
}

// Stops at the first counted entry that is not at rest. Children repeat the walk over their own
// entries, so references between controls must not form a cycle: nothing here guards against one.
bool GUIControl::IsSettled(bool shown) const {
    for (const TweenData& data : tweensData) {
        Tweener* tween = data.tween.Get();
        if (!tween || tween->NotUsedForScreenAnimatingCondition()) continue;
        // Being at the state is not enough: a tween that is still enabled counts as moving.
        if (!(shown ? tween->IsEndStateSet() : tween->IsBeginStateSet()) || tween->Enabled()) return false;
    }
    for (const ControlData& data : controlsData) {
        GUIControl* control = data.control.Get();
        if (!control || control->notUsedForScreenAnimatingCondition) continue;
        if (!(shown ? control->IsShown() : control->IsHidden())) return false;
    }
    return true;
}

float GUIControl::ShowDuration() const {
    return Duration(true);
}

float GUIControl::HideDuration() const {
    return Duration(false);
}

// Entries run side by side, so the longest decides, not the sum: a tween with delay 0.2, duration
// 0.5 and scale 2 takes 1.2, a child with delay 0.3 and duration 1 takes 1.3, and the result is
// 1.3. Entries left out of the settled tests still count here.
float GUIControl::Duration(bool show) const {
    float longest = 0.0f;
    for (const TweenData& data : tweensData) {
        if (Tweener* tween = data.tween.Get()) {
            float run = tween->duration * (show ? data.showDurationScale : data.hideDurationScale);
            longest = std::max(longest, (show ? data.showDelay : data.hideDelay) + run);
        }
    }
    for (const ControlData& data : controlsData) {
        if (GUIControl* control = data.control.Get()) {
            float run = show ? control->ShowDuration() : control->HideDuration();
            longest = std::max(longest, (show ? data.showDelay : data.hideDelay) + run);
        }
    }
    return longest;
}

// ================================================================================================
// Showing
// ================================================================================================

void GUIControl::Show() {
    Show(GUIControlCallback());
}

void GUIControl::ShowImmediately() {
    Show(GUIControlCallback(), true, true);
}

void GUIControl::Show(const GUIControlCallback& onFinished) {
    Show(onFinished, false, true);
}

void GUIControl::Show(const GUIControlCallback& onFinished, bool immediately, bool callInvokes) {
    Show(onFinished, immediately, 0.0f, callInvokes);
}

// Activation comes first because the routine at the end needs an object active in the hierarchy.
// There an immediate show also uses the routine, which calls back without waiting if the tree has
// already settled.
void GUIControl::Show(const GUIControlCallback& onFinished, bool immediately, float delay, bool callInvokes) {
    GetGameObject()->SetActive(true);
    for (const auto& object : deactivateOnHideObjects)
        if (engine::GameObject* o = object.Get()) o->SetActive(true);

    // The object was switched on above, so this catches an inactive parent. The repeated call has
    // immediately set and skips this branch, so it cannot recurse further.
    if (!GetGameObject()->ActiveInHierarchy() && !immediately) {
        Show(onFinished, true, delay, callInvokes);
        return;
    }

    ShowTweenData(immediately, delay);
    for (const ControlData& data : controlsData) {
        GUIControl* control = data.control.Get();
        if (!control) {
            LogUnset(kControlNotSet);
            continue;
        }
        // Delays add up down the tree: a child entry with 0.2 under a delay of 0.5 receives 0.7,
        // and a tween of that child with 0.1 starts at 0.8. The empty callback leaves the caller's
        // to this control's own routine.
        control->Show(GUIControlCallback(), immediately,
                      data.showDelay + RandomOffset(data.showDelayVariance) + delay, callInvokes);
    }

    // Under an inactive parent no routine can run: the end states are set, and the callback is not called.
    if (GetGameObject()->ActiveInHierarchy())
        StartCoroutine(StartAnimation(ActionWithInvokes{onFinished, callInvokes}));
}

void GUIControl::ShowTweenData(bool immediately, float delay) {
    for (const TweenData& data : tweensData) {
        Tweener* tween = data.tween.Get();
        if (!tween) {
            LogUnset(kTweenNotSet);
            continue;
        }
        if (immediately) {
            tween->SetEndStateImmediately();
            // IsSettled treats an enabled tween as moving, so it must be off to count as shown.
            tween->SetEnabled(false);
        } else {
            tween->scaleDuration = data.showDurationScale;
            // Rewinding makes a show that interrupts a hide start from the beginning;
            // HideTweenData has no such step.
            tween->SetBeginStateImmediately();
            tween->SetEndState(data.showDelay + RandomOffset(data.showDelayVariance) + delay, nullptr);
        }
    }
}

// ================================================================================================
// Hiding
// ================================================================================================

void GUIControl::Hide() {
    Hide(GUIControlCallback());
}

void GUIControl::HideImmediately() {
    Hide(GUIControlCallback(), true, true);
}

void GUIControl::Hide(const GUIControlCallback& onFinished) {
    Hide(onFinished, false, true);
}

void GUIControl::Hide(const GUIControlCallback& onFinished, bool immediately, bool callInvokes) {
    Hide(onFinished, immediately, 0.0f, callInvokes);
}

void GUIControl::Hide(const GUIControlCallback& onFinished, bool immediately, float delay, bool callInvokes) {
    if (!GetGameObject()->ActiveInHierarchy() && !immediately) {
        Hide(onFinished, true, delay, callInvokes);
        return;
    }
    HideControls(immediately, delay, callInvokes);
    // HideControls has already set the begin states, so no routine is needed. The objects go off
    // before the callback here, while StartAnimation calls back first.
    if (immediately) {
        DeactivateObjectsToHide();
        if (onFinished) onFinished(*this);
        return;
    }
    // Tested again because a child hidden above may have switched objects off in its routine's
    // first step.
    if (GetGameObject()->ActiveInHierarchy())
        StartCoroutine(StartAnimation(ActionWithInvokes{onFinished, callInvokes}));
}

void GUIControl::HideControls() {
    HideControls(false, 0.0f, true);
}

// Called on its own, this starts no routine for this control, so deactivateOnHideObjects stay as
// they are; the children go through their full Hide and handle theirs.
void GUIControl::HideControls(bool immediately, float delay, bool callInvokes) {
    HideTweenData(immediately, delay);
    for (const ControlData& data : controlsData) {
        GUIControl* control = data.control.Get();
        if (!control) {
            LogUnset(kControlNotSet);
            continue;
        }
        control->Hide(GUIControlCallback(), immediately,
                      data.hideDelay + RandomOffset(data.hideDelayVariance) + delay, callInvokes);
    }
}

void GUIControl::HideTweenData(bool immediately, float delay) {
    for (const TweenData& data : tweensData) {
        Tweener* tween = data.tween.Get();
        if (!tween) {
            LogUnset(kTweenNotSet);
            continue;
        }
        if (immediately) {
            tween->SetBeginStateImmediately();
            tween->SetEnabled(false);
        } else {
            tween->scaleDuration = data.hideDurationScale;
            tween->SetBeginState(data.hideDelay + RandomOffset(data.hideDelayVariance) + delay);
        }
    }
}

// ================================================================================================
// Routines
// ================================================================================================

engine::Routine GUIControl::StartAnimation(ActionWithInvokes action) {
    // The routine is not told whether it follows a show or a hide; it waits for either resting
    // state. A tree that settles after 0.25 seconds is noticed at the check near 0.3.
    while (IsAnimating()) {
        // Scaled waits stand still while the time scale is 0, so a control used during a pause
        // needs the real-time one.
        if (isAnimatingIgnoreTimeScale)
            co_await WaitForRealTimeSeconds(kPollSeconds);
        else
            co_await engine::WaitForSeconds{kPollSeconds};
    }
    if (action.onFinished) action.onFinished(*this);
    // Asked after the callback, so a callback that shows the control again can keep it switched
    // on.
    if (IsHidden()) {
        DeactivateObjectsToHide();
        engine::Vector3 scale = CachedTransform()->LocalScale();
        // Only a control shrunk in x or y is switched off; one that moved or faded out keeps its
        // scale and stays active.
        if (scale.x < 0.01f || scale.y < 0.01f) GetGameObject()->SetActive(false);
    }
}

engine::Routine GUIControl::WaitForRealTimeSeconds(float time) {
    // The end is fixed once, so frame lengths do not accumulate; with a time of 0 or less the
    // routine returns without yielding.
    float end = engine::Time::RealtimeSinceStartup() + time;
    while (engine::Time::RealtimeSinceStartup() < end) co_yield nullptr;
}

// ================================================================================================
// Activation
// ================================================================================================

void GUIControl::ActivateControl() {
    // Works on the active switches alone: it sets no tween state, starts no animation routine
    // itself and leaves deactivateOnHideObjects as they are.
    GetGameObject()->SetActive(true);
    for (const TweenData& data : tweensData)
        if (Tweener* tween = data.tween.Get()) tween->GetGameObject()->SetActive(true);
    for (const ControlData& data : controlsData)
        if (GUIControl* control = data.control.Get()) control->ActivateControl();
}

void GUIControl::DeactivateControl() {
    GetGameObject()->SetActive(false);
    for (const TweenData& data : tweensData)
        if (Tweener* tween = data.tween.Get()) tween->GetGameObject()->SetActive(false);
    for (const ControlData& data : controlsData)
        if (GUIControl* control = data.control.Get()) control->DeactivateControl();
}

void GUIControl::DeactivateObjectsToHide() {
    for (const auto& object : deactivateOnHideObjects)
        if (engine::GameObject* o = object.Get()) o->SetActive(false);
}

// ================================================================================================
// Type declarations
// ================================================================================================

void DescribeType(lang::TypeBuilder<GUIControl::ShowableObject>& t) {
    using S = GUIControl::ShowableObject;
    t.Named("LegacyUI.GUIControl+ShowableObject")
        .Field("showDelay", &S::showDelay)
        .Field("showDelayVariance", &S::showDelayVariance)
        .Field("hideDelay", &S::hideDelay)
        .Field("hideDelayVariance", &S::hideDelayVariance);
}

void DescribeType(lang::TypeBuilder<GUIControl::TweenData>& t) {
    using D = GUIControl::TweenData;
    t.Named("LegacyUI.GUIControl+TweenData")
        .Base<GUIControl::ShowableObject>()
        .Field("showDurationScale", &D::showDurationScale)
        .Field("hideDurationScale", &D::hideDurationScale)
        .Field("tween", &D::tween);
}

void DescribeType(lang::TypeBuilder<GUIControl::ControlData>& t) {
    t.Named("LegacyUI.GUIControl+ControlData")
        .Base<GUIControl::ShowableObject>()
        .Field("control", &GUIControl::ControlData::control);
}

void DescribeType(lang::TypeBuilder<GUIControl>& t) {
    // cachedTransform_ is not listed; CachedTransform fetches it on demand.
    t.Named("LegacyUI.GUIControl")
        .Base<engine::Behaviour>()
        .Field("tweensData", &GUIControl::tweensData)
        .Field("controlsData", &GUIControl::controlsData)
        .Field("notUsedForScreenAnimatingCondition", &GUIControl::notUsedForScreenAnimatingCondition)
        .Field("isAnimatingIgnoreTimeScale", &GUIControl::isAnimatingIgnoreTimeScale)
        .Field("deactivateOnHideObjects", &GUIControl::deactivateOnHideObjects);
}

}  // namespace legacy_ui

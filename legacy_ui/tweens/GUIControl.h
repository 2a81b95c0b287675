#pragma once
// Shows and hides a piece of interface: plays its tweens to their end state (shown) or back to their begin
// state (hidden), and shows or hides a tree of child controls, each entry with its own delay and random
// variance. Shown, hidden and animating are read from the tweens and children; the control keeps no state
// of its own. Objects in deactivateOnHideObjects are switched on by Show and off once a hide has settled.
//
// Show and Hide start a routine that polls every 0.1 s (scaled, or real time with
// isAnimatingIgnoreTimeScale) until the tree has settled, then calls the callback. A second Show or Hide
// during an animation re-arms the tweens and starts another routine; the earlier one still calls its own
// callback once the tree settles. On an object that is not active in the hierarchy, Show and Hide set the
// states at once and call the callback before returning. Main thread only.

#include <vector>

#include "legacy_ui/tweens/Tweener.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/time/Routine.h"
#include "platform/lang/Delegate.h"

namespace legacy_ui {

class GUIControl;

/// A show or hide callback; it receives the control.
using GUIControlCallback = lang::Delegate<void(GUIControl&)>;

class GUIControl : public engine::Behaviour {
  public:
    /// Delays of one entry, in seconds; the variance adds a uniform offset in [-variance / 2, variance / 2],
    /// drawn afresh for each entry at each call.
    struct ShowableObject {
        float showDelay = 0.0f;
        float showDelayVariance = 0.0f;
        float hideDelay = 0.0f;
        float hideDelayVariance = 0.0f;
    };
    /// A tween played to its end state on show and back on hide, at its own speed for each.
    struct TweenData : ShowableObject {
        engine::Ref<Tweener> tween;
        float showDurationScale = 1.0f;
        float hideDurationScale = 1.0f;
    };
    /// A child control shown and hidden with this one.
    struct ControlData : ShowableObject {
        engine::Ref<GUIControl> control;
    };
    /// What the animation routine calls when the tree has settled.
    struct ActionWithInvokes {
        GUIControlCallback onFinished;
        /// Handed down to child controls; no effect of its own.
        bool callInvokes = false;
    };

    std::vector<TweenData> tweensData;
    std::vector<ControlData> controlsData;
    /// A parent control leaves this one out of its shown and hidden tests.
    bool notUsedForScreenAnimatingCondition = false;
    /// The animation routine polls on the real-time clock.
    bool isAnimatingIgnoreTimeScale = false;
    /// Switched on by Show, off when a hide has settled.
    std::vector<engine::Ref<engine::GameObject>> deactivateOnHideObjects;

    /// The control's transform, fetched on first use.
    engine::Transform* CachedTransform();

    /// Every counted tween rests at its end state and every counted child is shown. A control without
    /// tweens and children is both shown and hidden.
    bool IsShown() const;
    /// The same with begin states and hidden children.
    bool IsHidden() const;
    /// Neither shown nor hidden.
    bool IsAnimating() const { return !IsHidden() && !IsShown(); }
    /// The longest show delay plus run time over tweens and children (variance left out); 0 when empty.
    float ShowDuration() const;
    float HideDuration() const;

    // ---- Showing (each overload forwards to the next one)
    /// Show(none).
    virtual void Show();
    /// Show(none, true, true).
    virtual void ShowImmediately();
    /// Show(onFinished, false, true).
    virtual void Show(const GUIControlCallback& onFinished);
    /// Show(onFinished, immediately, 0, callInvokes).
    virtual void Show(const GUIControlCallback& onFinished, bool immediately, bool callInvokes);
    /// Activates the object and deactivateOnHideObjects, plays the tweens to their end state from their
    /// begin state (or sets it at once), shows the children after their delays plus `delay`, and calls
    /// `onFinished` once everything is shown. Under an inactive parent the end states are set at once and
    /// `onFinished` is never called.
    virtual void Show(const GUIControlCallback& onFinished, bool immediately, float delay, bool callInvokes);

    // ---- Hiding (each overload forwards to the next one)
    virtual void Hide();
    virtual void HideImmediately();
    virtual void Hide(const GUIControlCallback& onFinished);
    virtual void Hide(const GUIControlCallback& onFinished, bool immediately, bool callInvokes);
    /// Runs the tweens back to their begin state and hides the children; once everything is hidden, calls
    /// `onFinished`, switches off deactivateOnHideObjects, and the own object too when its scale has
    /// collapsed below 0.01. Immediately: sets the begin states, switches off deactivateOnHideObjects and
    /// calls `onFinished` at once; the own object stays on.
    virtual void Hide(const GUIControlCallback& onFinished, bool immediately, float delay, bool callInvokes);
    /// HideControls(false, 0, true).
    virtual void HideControls();
    /// Hides the tweens and children without waiting for them.
    virtual void HideControls(bool immediately, float delay, bool callInvokes);

    /// Switches on the own object, every tween entry's object, and every child control the same way.
    void ActivateControl();
    /// The same, switching off.
    void DeactivateControl();
    void DeactivateObjectsToHide();

  protected:
    /// Polls until the tree has settled, then calls the action (its first step runs inside the call that
    /// starts it).
    virtual engine::Routine StartAnimation(ActionWithInvokes action);
    /// Waits `time` real seconds.
    virtual engine::Routine WaitForRealTimeSeconds(float time);
    virtual void ShowTweenData(bool immediately, float delay);
    virtual void HideTweenData(bool immediately, float delay);

  private:
    /// IsShown (shown) or IsHidden.
    bool IsSettled(bool shown) const;
    /// ShowDuration (show) or HideDuration.
    float Duration(bool show) const;
    /// Logs that an entry is missing its tween or control.
    void LogUnset(const char* what) const;

    engine::Ref<engine::Transform> cachedTransform_;
};

/// "LegacyUI.GUIControl" and its records ("LegacyUI.GUIControl+TweenData", ...).
void DescribeType(lang::TypeBuilder<GUIControl::ShowableObject>& t);
void DescribeType(lang::TypeBuilder<GUIControl::TweenData>& t);
void DescribeType(lang::TypeBuilder<GUIControl::ControlData>& t);
void DescribeType(lang::TypeBuilder<GUIControl>& t);

}  // namespace legacy_ui

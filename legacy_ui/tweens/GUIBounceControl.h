#pragma once
// A control that, while shown, pulses one scale tween: after startDelay it runs the tween from its begin to
// its end state; with loopBounce it then waits middleDelay (optionally varied by a random percentage) and
// pulses again. With bounceSessionTime above 0, once more than that much scaled time has passed since the
// bounce period began, the next pause is longer by bounceSessionDelay and a new period begins.

#include "legacy_ui/tweens/GUIControl.h"
#include "legacy_ui/tweens/TweenScale.h"

namespace legacy_ui {

class GUIBounceControl : public GUIControl {
  public:
    /// The pulsing tween; found or added on the own object when absent.
    engine::Ref<TweenScale> bounceTween;
    bool loopBounce = false;
    /// Seconds before the first pulse.
    float startDelay = 0.0f;
    /// Seconds between pulses.
    float middleDelay = 0.0f;
    bool randomMiddleDelay = false;
    /// The pause varies by up to this percentage of middleDelay either way.
    float randomMiddleDelayPercent = 0.0f;
    /// Seconds of one pulse.
    float duration = 0.8f;
    /// Scaled seconds of one bounce period; 0 or less: periods never end.
    float bounceSessionTime = -1.0f;
    /// Extra pause between periods.
    float bounceSessionDelay = -1.0f;
    /// Scaled seconds since the period began (negative during the pause between periods).
    float sessionTime = 0.0f;

    /// Pulsing (between Play and Stop).
    bool IsActive() const { return isActive_; }
    /// bounceTween, else the scale tween on the own object, else a new one there.
    TweenScale* BounceTween();
    /// Starts pulsing: the tween from its begin state to its end after startDelay.
    void Play();
    void SetLoop(bool loop) { loopBounce = loop; }
    /// Stops pulsing after the current pulse; immediately: drops the tween's finish callbacks, puts it at
    /// its begin state and switches it off.
    void Stop(bool immediately);

    using GUIControl::Hide;
    using GUIControl::Show;
    /// The control's show, then Play.
    void Show(const GUIControlCallback& onFinished, bool immediately, float delay, bool callInvokes) override;
    /// The control's hide, then Stop(immediately).
    void Hide(const GUIControlCallback& onFinished, bool immediately, float delay, bool callInvokes) override;

  protected:
    void Update() override;
    /// Resumes the bounce tween while pulsing.
    void OnEnable() override;
    /// Pauses the bounce tween.
    void OnDisable() override;

  private:
    /// The bounce tween's finish callback: schedules the next pulse.
    void BounceDone(ITweener& tween);

    bool isActive_ = false;
};

/// "LegacyUI.GUIBounceControl".
void DescribeType(lang::TypeBuilder<GUIBounceControl>& t);

}  // namespace legacy_ui

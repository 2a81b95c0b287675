#pragma once
// Slides its rectangle between two offsets from the anchored position it had when it was created: the
// show and hide motion of every tweened screen. The owning screen overwrites `duration` with its own show
// or hide duration. Main thread.

#include <functional>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/time/Routine.h"
#include "platform/lang/Type.h"

namespace engine {
class RectTransform;
}

namespace game {

class TweenAnchorPosition : public engine::Behaviour {
  public:
    /// Offsets from the base anchored position, in canvas units.
    engine::Vector2 begin;
    engine::Vector2 end;
    /// Easing over 0..1; the straight line unless set.
    engine::AnimationCurve curve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    float duration = 0.0f;
    /// Only an editor preview switch; the game never reads it.
    bool showGizmos = false;
    /// Runs on real time instead of game time.
    bool ignoreTimeScale = false;

    float Duration() const { return duration; }
    void SetDuration(float seconds) { duration = seconds; }
    /// Slides from base + begin to base + end (backward: the other way) and then calls `onFinish`. On an
    /// inactive object nothing happens and `onFinish` is never called. A slide still running is stopped
    /// without its callback. The first step runs inside this call, so a duration of 0 finishes at once.
    void Play(std::function<void()> onFinish, bool forward);
    /// The anchored position taken when the component was created.
    engine::Vector2 BasePosition() const { return anchoredPosition_; }
    bool IsPlaying() const { return move_.IsRunning(); }

  protected:
    void Awake() override;

  private:
    friend void DescribeType(lang::TypeBuilder<TweenAnchorPosition>& t);
    engine::Routine Move(engine::Vector2 from, engine::Vector2 to, std::function<void()> onFinish);
    engine::RectTransform* Rect();

    engine::Ref<engine::RectTransform> rectTransform_;
    engine::Vector2 anchoredPosition_;
    engine::RoutineHandle move_;
};

/// "Game.TweenAnchorPosition": begin, end, curve, duration, showGizmos, ignoreTimeScale.
void DescribeType(lang::TypeBuilder<TweenAnchorPosition>& t);

}  // namespace game

#pragma once
// The timing every tween shares: an optional delay, cycles (loops) of its duration, easing, the kind of
// time it runs on, and its completion callback. Tweens are made by the functions in Tweens.h and held by
// std::shared_ptr; the tween runner advances the running ones once per frame, in the engine's late-update
// hook. A tween made during a frame first advances in the next one (so it never ages by time that passed
// before it existed); one made between frames advances by the whole next frame.
//
// Settings are meant for before the first advance; the setters return the tween so they chain:
//     Tweens::Scale(t, 1.1f, 0.7f)->SetLoops(-1, LoopType::Yoyo).SetEase(Ease::InOutSine);
//
// Loops: a count of cycles (1 unless set; -1 forever). Restart begins every cycle at the start values;
// Yoyo runs every second cycle backwards; Incremental moves each cycle on by the first cycle's change.
// Start values are read from the target when the tween first runs, after its delay.
//
// Life: a tween is active until it completes (its last cycle ends: the completion callback runs once) or
// is killed. Killing with `complete` first jumps to the end and runs the completion callback; without, it
// stops where it is and calls nothing more. A tween whose target is destroyed stops the same way, silently,
// and so does one linked to an owner (SetLink) once that owner is destroyed or about to be: none of its
// callbacks, nor those of the tweens nested in it, runs after that. A callback that throws is logged; the
// tween goes on. Main thread.

#include <functional>
#include <limits>
#include <memory>
#include <optional>

#include "platform/engine/core/Ref.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/lang/Type.h"
#include "platform/sdk/tween/Ease.h"

namespace sdk {

class Sequence;

enum class LoopType {
    Restart,
    Yoyo,
    Incremental,
};

class Tween : public std::enable_shared_from_this<Tween> {
  public:
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    /// Seconds before it starts (0 or less: none).
    Tween& SetDelay(float seconds);
    /// `loops` cycles (-1: forever). Throws ArgumentOutOfRangeException for 0 or below -1.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetEase(Ease ease);
    /// The curve's value at the progress (0..1) is the value's progress.
    Tween& SetEase(engine::AnimationCurve curve);
    /// End values are taken as changes from the start values.
    Tween& SetRelative(bool relative = true);
    /// Runs on real time, unaffected by the time scale (scaled game time unless set). Nested tweens follow
    /// their sequence.
    Tween& SetUnscaledTime(bool unscaled = true);
    /// Replaces the completion callback.
    Tween& OnComplete(std::function<void()> callback);
    /// Ties its life to `owner` (a game object or component): destroying the owner (Destroy, even before
    /// the end of the frame, or DestroyImmediate) stops it silently. Null unties it.
    Tween& SetLink(engine::Object* owner);

    /// Stops it. With `complete`, it first jumps to its end (an endless one: the end of its current cycle)
    /// and runs the completion callback. Nothing for a tween that is no longer active.
    void Kill(bool complete = false);

    /// Neither completed nor killed.
    bool IsActive() const { return !killed_ && !completed_; }
    bool IsComplete() const { return completed_; }
    /// Seconds of one cycle.
    virtual float Duration() const = 0;
    /// Seconds of every cycle and the delay; infinite for an endless tween.
    double FullDuration() const;
    float Delay() const { return delay_; }
    int Loops() const { return loops_; }
    LoopType GetLoopType() const { return loopType_; }
    bool IsUnscaledTime() const { return unscaled_; }
    /// Seconds it has run, its delay included.
    double Elapsed() const { return elapsed_; }
    /// The cycle it is in, from 0.
    int CompletedLoops() const { return cycle_; }

  protected:
    Tween() = default;
    /// The progress (0..1) for the time into a cycle of Duration(), through the ease.
    float Eased(float fraction) const;
    bool Relative() const { return relative_; }
    /// The first time it runs, after its delay: read start values.
    virtual void Startup() {}
    /// Shows the state at `time` seconds into cycle `cycle`, already turned round for backward cycles.
    /// `jump` is set when the state is not reached by moving on from the last one (a fresh cycle of Restart
    /// or Incremental, a rewind, the first show).
    virtual void Show(int cycle, double time, bool jump) = 0;
    /// False once the thing it moves is gone.
    virtual bool TargetAlive() const { return true; }
    /// False once its owner, or the owner of a sequence it is nested in, is destroyed or about to be.
    bool LinkAlive() const;
    /// Called on being rewound to before its start (a restarting parent): forget the run so far.
    virtual void Rewound() {}

  private:
    friend class Sequence;
    friend class TweenRunner;

    /// Moves to `time` seconds since its creation (its delay included), forwards or backwards.
    void SeekTo(double time);
    /// Top level: moves on by `seconds` of its kind of time.
    void Advance(double seconds);
    void Finish();
    void RunCompletion();
    double LocalTime(int cycle, double inCycle) const;

    float delay_ = 0.0f;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = Ease::OutQuad;
    std::optional<engine::AnimationCurve> curve_;
    bool relative_ = false;
    bool unscaled_ = false;
    std::function<void()> onComplete_;
    engine::Ref<engine::Object> link_;
    bool linked_ = false;

    double elapsed_ = 0.0;
    double position_ = 0.0;  ///< seconds past the delay
    int cycle_ = 0;
    bool started_ = false;
    bool completed_ = false;
    bool killed_ = false;
    Sequence* parent_ = nullptr;
    int bornFrame_ = -1;
};

}  // namespace sdk

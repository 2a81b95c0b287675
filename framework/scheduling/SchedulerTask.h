#pragma once
// One timed call of the Scheduler: a one-shot call after a delay, or a call repeating at an interval, on
// scaled or real frame time. Returned by the scheduler so that it can be unscheduled. Its settings and
// clock are read and changed on the main thread only.

#include "framework/scheduling/SchedulerTarget.h"
#include "platform/lang/Delegate.h"

namespace framework {

class Scheduler;

class SchedulerTask {
  public:
    using Method = lang::Delegate<void()>;

    /// A repeating call (AutoRemove false), elapsed 0, not paused.
    SchedulerTask(SchedulerTarget target, Method method, float interval, bool isNeedUnscaledDeltaTime)
        : SchedulerTask(std::move(target), std::move(method), interval, isNeedUnscaledDeltaTime, false) {}
    SchedulerTask(SchedulerTarget target, Method method, float interval, bool isNeedUnscaledDeltaTime,
                  bool autoRemove)
        : target_(std::move(target)),
          method_(std::move(method)),
          interval_(interval),
          autoRemove_(autoRemove),
          unscaled_(isNeedUnscaledDeltaTime) {}

    /// The owner used for matching.
    const SchedulerTarget& Target() const { return target_; }
    /// What runs; matched by delegate identity.
    const Method& GetMethod() const { return method_; }
    /// Seconds: the delay of a one-shot call or the period of a repeating one; 0 runs every frame.
    float Interval() const { return interval_; }
    void SetInterval(float seconds) { interval_ = seconds; }
    /// Seconds counted since the last run (overshoot included).
    float Elapsed() const { return elapsed_; }
    void SetElapsed(float seconds) { elapsed_ = seconds; }
    /// True for one-shot calls.
    bool AutoRemove() const { return autoRemove_; }
    /// A paused task counts no time and does not run.
    bool Paused() const { return paused_; }
    void SetPaused(bool paused) { paused_ = paused; }
    /// Counts real frame time instead of the game's scaled time.
    bool IsNeedUnscaledDeltaTime() const { return unscaled_; }

    /// Interval - Elapsed, kept within 0..Interval.
    float GetRemainingTime() const;

    /// Adds `deltaTime` unless paused or unable to run; true when the call is due, after taking one
    /// interval off the elapsed time (the overshoot counts toward the next period).
    bool CustomUpdate(float deltaTime);

  private:
    friend class Scheduler;

    SchedulerTarget target_;
    Method method_;
    float interval_;
    float elapsed_ = 0.0f;
    bool autoRemove_;
    bool paused_ = false;
    bool unscaled_;
    // Scheduler bookkeeping: the scheduler that made it, whether it is in that scheduler's running list,
    // and whether its removal is queued (guarded by the scheduler's lock).
    const Scheduler* owner_ = nullptr;
    bool running_ = false;
    bool removalQueued_ = false;
};

}  // namespace framework

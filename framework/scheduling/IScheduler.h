#pragma once
// Main-thread timers: delayed and repeating calls by target and method, on scaled or real time, with pause
// and removal. CallMethodWithDelay and UnscheduleTask may be called from any thread (that is how work comes
// back to the main thread); every other operation is for the main thread. Matching means the same target
// and, where a method is given, an equal delegate (lang::Delegate identity).

#include <memory>

#include "framework/scheduling/SchedulerTarget.h"
#include "framework/scheduling/SchedulerTask.h"
#include "platform/lang/Type.h"

namespace framework {

class IScheduler {
  public:
    using Method = SchedulerTask::Method;

    virtual ~IScheduler() = default;

    /// Repeats `selector` every `pInterval` seconds. Existing repeating tasks of the same target and method
    /// that are not being removed get the new interval and start counting again instead.
    virtual void ScheduleMethod(SchedulerTarget target, Method selector, float pInterval,
                                bool isNeedUnscaledDeltaTime = false) = 0;
    /// Every frame, on scaled time.
    virtual void ScheduleMethod(SchedulerTarget target, Method selector) = 0;
    /// Runs `selector` once after `delay` seconds (0: in the next pass). No matching: two calls schedule two.
    /// Safe from any thread.
    virtual std::shared_ptr<SchedulerTask> CallMethodWithDelay(SchedulerTarget target, Method selector,
                                                               float delay,
                                                               bool isNeedUnscaledDeltaTime = false) = 0;
    /// Removes, at the start of the next frame, every task of the target.
    virtual void UnscheduleAllMethodForTarget(SchedulerTarget target) = 0;
    /// The same for the target's tasks of that method.
    virtual void UnscheduleMethod(SchedulerTarget target, Method selector) = 0;
    /// Removes that task at the start of the next frame; a task that is not scheduled is ignored. Safe from
    /// any thread.
    virtual void UnscheduleTask(std::shared_ptr<SchedulerTask> unTask) = 0;
    virtual void PauseMethod(SchedulerTarget target, Method selector) = 0;
    virtual void UnpauseMethod(SchedulerTarget target, Method selector) = 0;
    virtual void PauseAllMethodForTarget(SchedulerTarget target) = 0;
    virtual void UnpauseAllMethodForTarget(SchedulerTarget target) = 0;
};

void DescribeType(lang::TypeBuilder<IScheduler>& t);

}  // namespace framework

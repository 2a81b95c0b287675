#pragma once
// The framework's main-thread scheduler: a component on a persistent object, advanced once per frame in
// its Update. Newly added tasks wait in a list guarded by a lock (any thread may add), and join the running
// list at the start of the next frame; removals take effect at the start of a frame too, so the running
// list never changes while it is walked.
//
// Per frame: move the new tasks in, take the removed ones out (and those whose target is gone), read the
// scaled and real frame time once, then advance every task in insertion order. A due task runs at most
// once per frame, whatever the delta; a one-shot task is taken off this scheduler before its method runs,
// so a method that schedules itself again gets a fresh task. A method that throws is logged (platform
// log, category "Scheduler") and the pass goes on with the next task.
//
// Start-up queue: order -250, bound under IScheduler.

#include <memory>
#include <mutex>
#include <vector>

#include "framework/scheduling/IScheduler.h"
#include "platform/engine/core/Behaviour.h"

namespace framework {

class Scheduler final : public engine::Behaviour, public IScheduler {
  public:
    Scheduler() = default;
    ~Scheduler() override;

    /// The scheduler to use: on the first call the IScheduler bound in the service container, else a new
    /// persistent object "Scheduler" carrying one. Kept for later calls, also when a scheduler is bound
    /// afterwards. Once the kept component is destroyed, the next call looks again as the first did. The
    /// first call (and any call that has to create one) must be made on the main thread with an engine
    /// running; later calls are safe from any thread.
    static std::shared_ptr<IScheduler> Instance();
    /// The kept scheduler, or null; never looks one up or creates one.
    static std::shared_ptr<IScheduler> InstanceIfExist();

    void ScheduleMethod(SchedulerTarget target, Method selector, float pInterval,
                        bool isNeedUnscaledDeltaTime = false) override;
    void ScheduleMethod(SchedulerTarget target, Method selector) override;
    std::shared_ptr<SchedulerTask> CallMethodWithDelay(SchedulerTarget target, Method selector, float delay,
                                                       bool isNeedUnscaledDeltaTime = false) override;
    void UnscheduleAllMethodForTarget(SchedulerTarget target) override;
    void UnscheduleMethod(SchedulerTarget target, Method selector) override;
    void UnscheduleTask(std::shared_ptr<SchedulerTask> unTask) override;
    void PauseMethod(SchedulerTarget target, Method selector) override;
    void UnpauseMethod(SchedulerTarget target, Method selector) override;
    void PauseAllMethodForTarget(SchedulerTarget target) override;
    void UnpauseAllMethodForTarget(SchedulerTarget target) override;

    /// Tasks in the running list, and tasks waiting to join it at the next frame (for tests and diagnostics).
    size_t RunningCount() const { return schedulers_.size(); }
    size_t PendingAddCount() const;

    /// Runs one frame's pass with the given deltas (Update calls it with the engine's). Main thread.
    void Advance(float deltaTime, float unscaledDeltaTime);

  protected:
    void Update() override;
    void OnDestroy() override;

  private:
    template <class F>
    void ForEachTask(F&& f);
    void QueueRemoval(const std::shared_ptr<SchedulerTask>& task);
    static void ResetStatics();

    std::vector<std::shared_ptr<SchedulerTask>> schedulers_;
    mutable std::mutex mutex_;  ///< guards addList_, removeList_ and the tasks' removalQueued_
    std::vector<std::shared_ptr<SchedulerTask>> addList_;
    std::vector<std::shared_ptr<SchedulerTask>> removeList_;
};

void DescribeType(lang::TypeBuilder<Scheduler>& t);

}  // namespace framework

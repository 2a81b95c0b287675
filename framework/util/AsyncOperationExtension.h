#pragma once
// Waiting for an asynchronous operation without a component of one's own: the routine runs on a hidden
// host object (created on first use, kept across scene loads, recreated if something destroyed it) and
// calls the finish callback in the frame it sees the operation done. Main thread only.
//
// The routine's first check runs inside StartRoutine, so an operation that is already done gets its
// callback before StartRoutine returns. A routine stopped with StopRoutine never calls its callback.

#include <concepts>
#include <functional>
#include <memory>
#include <vector>

#include "framework/util/AsyncOperationRunner.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/time/Routine.h"
#include "platform/lang/Delegate.h"

namespace framework {

/// Anything with a done flag: the engine's asynchronous operations (resource requests), downloads.
template <class Op>
concept DoneFlagOperation = requires(const Op& op) {
    { op.IsDone() } -> std::convertible_to<bool>;
};

class AsyncOperationExtension {
  public:
    /// Called when the routine has seen its operation through; may be empty.
    using FinishCallback = lang::Delegate<void()>;
    /// One step of a step-wise task: does the step and tells whether a further one is left.
    using Step = std::function<bool()>;

    /// Checks `operation` once per frame, the first time at once; when it is done calls `finishCallback`
    /// and ends. The routine keeps the operation alive while it waits.
    template <DoneFlagOperation Op>
    static engine::RoutineHandle StartRoutine(std::shared_ptr<Op> operation, FinishCallback finishCallback);
    /// Runs one step of `task` per frame, the first at once, and calls `finishCallback` after the step that
    /// reports none left.
    static engine::RoutineHandle StartRoutine(Step task, FinishCallback finishCallback);

    /// Stops a routine started here; nothing for an empty handle, one not started here, or one that
    /// already ended.
    static void StopRoutine(const engine::RoutineHandle& routine);

  private:
    template <class Op>
    static engine::Routine WaitForOperation(std::shared_ptr<Op> operation, FinishCallback finishCallback);
    static engine::Routine RunSteps(Step task, FinishCallback finishCallback);
    /// The host's runner, made when there is none (or it was destroyed).
    static AsyncOperationRunner& Runner();
    static engine::RoutineHandle Start(engine::Routine routine);

    static engine::Ref<AsyncOperationRunner> asyncOperationRunner_;
    /// Routines started and not stopped yet (ended ones are dropped as new ones come).
    static std::vector<engine::RoutineHandle> allRoutines_;
};

template <DoneFlagOperation Op>
engine::RoutineHandle AsyncOperationExtension::StartRoutine(std::shared_ptr<Op> operation,
                                                            FinishCallback finishCallback) {
    return Start(WaitForOperation(std::move(operation), std::move(finishCallback)));
}

template <class Op>
engine::Routine AsyncOperationExtension::WaitForOperation(std::shared_ptr<Op> operation,
                                                          FinishCallback finishCallback) {
    while (!operation->IsDone()) co_yield nullptr;
    if (finishCallback) finishCallback();
}

}  // namespace framework

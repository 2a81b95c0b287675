/*
 * Brings network reports from other threads onto the main thread and runs them one at a time in
 * arrival order. Reports wait in one locked queue; one made on the main thread drains it at once,
 * others share a single scheduled pass.
 */
#include "services/advertising/MainThreadInbox.h"

#include <exception>

#include "framework/scheduling/Scheduler.h"
#include "framework/util/CustomDebug.h"
#include "platform/lang/Exceptions.h"

namespace services {

// The constructing thread becomes the main thread, so construct the inbox there.
MainThreadInbox::MainThreadInbox() : state_(std::make_shared<State>()) {
    state_->owner = std::this_thread::get_id();
}

void MainThreadInbox::Deliver(std::function<void()> call) {
    if (!call) return;
    if (IsMainThread()) {
        {
            std::lock_guard lock(state_->mutex);
            state_->calls.push_back(std::move(call));
        }
        Run(state_);
        return;
    }
    std::shared_ptr<framework::IScheduler> scheduler = framework::Scheduler::InstanceIfExist();
    {
        std::lock_guard lock(state_->mutex);
        state_->calls.push_back(std::move(call));
        // Without a scheduler the posted flag stays false, so a later report can still schedule
        // the pass.
        if (state_->posted || !scheduler) {
            if (!scheduler)
                framework::CustomDebug::LogWarning(
                    "A network report arrived off the main thread before the scheduler existed; it waits "
                    "for the next report made on the main thread");
            return;
        }
        state_->posted = true;
    }
    // The weak pointer keeps the scheduled lambda from prolonging the state's life.
    std::weak_ptr<State> weak = state_;
    scheduler->CallMethodWithDelay(
        state_,
        [weak] {
            if (auto state = weak.lock()) {
                {
                    std::lock_guard lock(state->mutex);
                    // Cleared before the run, so a report arriving during it can schedule another
                    // pass.
                    state->posted = false;
                }
                Run(state);
            }
        },
        0.0f, false);
}

void MainThreadInbox::Run(const std::shared_ptr<State>& state) {
    {
        std::lock_guard lock(state->mutex);
        // If call A delivers B, B runs after A returns, not inside it.
        if (state->running) return;  // the running pass takes it in turn
        state->running = true;
    }
    for (;;) {
        std::function<void()> call;
        {
            std::lock_guard lock(state->mutex);
            if (state->calls.empty()) {
                // Cleared under the lock that found the queue empty, so no call slips in between
                // unnoticed.
                state->running = false;
                return;
            }
            call = std::move(state->calls.front());
            state->calls.pop_front();
        }
        try {
            // Runs unlocked, so the call may itself deliver; a throw is logged and the next call
            // still runs.
            call();
        } catch (...) {
            framework::CustomDebug::LogError("A network report failed: " +
                                             lang::ExceptionMessage(std::current_exception()));
        }
    }
}

}  // namespace services

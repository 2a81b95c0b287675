/*
 * Runs each piece of work as a pool task and keeps one process-wide count of the unfinished ones.
 * Run raises the count before the task is queued and the task lowers it as its last step; WaitIdle
 * sleeps until it is zero.
 */
#include "services/common/WorkerTasks.h"

#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>

#include "framework/scheduling/Scheduler.h"
#include "platform/lang/Log.h"
#include "platform/lang/Task.h"

namespace services {

namespace {

struct Pending {
    std::mutex mutex;
    std::condition_variable idle;
    size_t count = 0;
};

Pending& GetPending() {
    static Pending pending;
    return pending;
}

/// The owner of the calls posted to the main thread: it lives for the process.
const std::shared_ptr<int>& MainThreadTarget() {
    static const std::shared_ptr<int> target = std::make_shared<int>(0);
    return target;
}

}  // namespace

void WorkerTasks::Run(std::string_view category, std::string description, std::function<void()> work) {
    Pending& pending = GetPending();
    {
        // Counted before the task is queued, so a WaitIdle right after Run cannot miss it.
        std::lock_guard lock(pending.mutex);
        ++pending.count;
    }
    lang::Task<>::Run(
        [category = std::string(category), description = std::move(description), work = std::move(work)] {
            try {
                work();
            } catch (const std::exception& e) {
                lang::Log::Error(category, description + " failed: " + e.what());
            } catch (...) {
                lang::Log::Error(category, description + " failed with an unknown exception");
            }
            // Reached after a failure too, since both handlers above swallow the exception;
            // otherwise the count would stay up and WaitIdle would not return.
            Pending& p = GetPending();
            std::lock_guard lock(p.mutex);
            if (--p.count == 0) p.idle.notify_all();
        });
}

// A worker task that called this would wait for its own count to drop.
void WorkerTasks::WaitIdle() {
    Pending& pending = GetPending();
    std::unique_lock lock(pending.mutex);
    pending.idle.wait(lock, [&] { return pending.count == 0; });
}

void WorkerTasks::PostToMainThread(std::function<void()> work) {
    framework::Scheduler::Instance()->CallMethodWithDelay(MainThreadTarget(), std::move(work), 0.0f, false);
}

}  // namespace services

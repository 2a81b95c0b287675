#pragma once
// Fire-and-forget work of the analytics adapters: each send runs as its own task on the thread pool (no
// order between sends), and what it throws is logged, never lost with an unobserved task. Work that must
// come back to the main thread goes through the Scheduler.

#include <functional>
#include <string>
#include <string_view>

namespace services {

class WorkerTasks {
  public:
    /// Runs `work` on a worker. An exception it throws is logged as an error (category `category`) naming
    /// `description` and the exception. Any thread.
    static void Run(std::string_view category, std::string description, std::function<void()> work);
    /// Blocks until every task started so far has ended (tests; the program before it quits). Not from a
    /// worker task.
    static void WaitIdle();
    /// Runs `work` on the main thread at the next frame. Any thread; the Scheduler must exist
    /// (Scheduler::Instance was reached on the main thread once).
    static void PostToMainThread(std::function<void()> work);
};

}  // namespace services

#pragma once
// The main thread's synchronization context: a queue any thread may post to, run by Pump() on the thread
// that owns it. The engine's scheduler pumps it once a frame, so work posted from workers and vendor
// callbacks runs on the main thread at the next frame, in the order it was posted.

#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "platform/lang/SynchronizationContext.h"

namespace lang {

class MainThreadContext final : public SynchronizationContext {
  public:
    /// Owned by the constructing thread.
    MainThreadContext();
    /// Work still queued is dropped without running.
    ~MainThreadContext() override;
    MainThreadContext(const MainThreadContext&) = delete;
    MainThreadContext& operator=(const MainThreadContext&) = delete;

    /// Queues `work` for the next Pump. Safe from any thread, including from work being pumped.
    void Post(std::function<void()> work) override;

    /// Runs, on the calling thread, everything posted before the call, in posting order; work posted while
    /// it runs waits for the next Pump. An exception from one item is logged and the rest still run.
    /// Returns how many items ran. Only the owning thread may pump, and not from inside a Pump.
    size_t Pump();

    /// True on the thread that owns the context.
    bool IsMainThread() const { return std::this_thread::get_id() == owner_; }
    std::thread::id OwnerThread() const { return owner_; }
    /// Items waiting for the next Pump.
    size_t PendingCount() const;

  private:
    const std::thread::id owner_;
    mutable std::mutex mutex_;
    std::deque<std::function<void()>> queue_;
    bool pumping_ = false;
};

}  // namespace lang

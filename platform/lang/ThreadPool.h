#pragma once
// A fixed set of worker threads running posted work first in, first out. Task<>::Run uses the default pool.
// The pool never grows: work that blocks waiting for other work queued on the same pool can wait for ever.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace lang {

class ThreadPool {
  public:
    /// Workers of the default pool: enough for a few blocking starts and file jobs at once, and fixed so
    /// behaviour does not change with the machine.
    static constexpr size_t DefaultThreadCount = 4;

    /// Starts `threadCount` workers (at least one).
    explicit ThreadPool(size_t threadCount);
    /// Runs what is still queued, then joins the workers. Must not be called from one of its workers.
    ~ThreadPool();
    ThreadPool(const ThreadPool&) = delete;
    ThreadPool& operator=(const ThreadPool&) = delete;

    /// Queues `work` for a worker. Safe from any thread. An exception escaping `work` is logged.
    /// Throws ArgumentNullException for an empty function, ObjectDisposedException once shutting down.
    void Post(std::function<void()> work);

    size_t ThreadCount() const { return workers_.size(); }
    /// True on one of this pool's workers.
    bool IsWorkerThread() const;

    /// The process-wide pool, created on first use and joined at exit.
    static ThreadPool& Default();

  private:
    void WorkerLoop();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> queue_;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

}  // namespace lang

/*
 * Runs posted work on a fixed set of threads that share one queue. Post appends under the mutex
 * and wakes one worker, which takes the front item and runs it with the lock released. The
 * destructor sets the stop flag under the same mutex, wakes every worker and joins them once the
 * queue is empty.
 */
#include "platform/lang/ThreadPool.h"

#include <algorithm>

#include "platform/lang/Exceptions.h"
#include "platform/lang/Log.h"

namespace lang {

ThreadPool::ThreadPool(size_t threadCount) {
    threadCount = std::max<size_t>(threadCount, 1);
    workers_.reserve(threadCount);
    for (size_t i = 0; i < threadCount; ++i) workers_.emplace_back([this] { WorkerLoop(); });
}

ThreadPool::~ThreadPool() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    // The lock must be released by now: a worker needs it to see the flag, so joining while
    // holding it would deadlock.
    for (auto& w : workers_) w.join();
}

void ThreadPool::Post(std::function<void()> work) {
    if (!work) throw ArgumentNullException("work");
    {
        std::lock_guard lock(mutex_);
        // Work that posts more work during shutdown gets this exception too, and WorkerLoop logs
        // it if it escapes.
        if (stopping_) throw ObjectDisposedException("ThreadPool");
        queue_.push_back(std::move(work));
    }
    wake_.notify_one();
}

bool ThreadPool::IsWorkerThread() const {
    const auto id = std::this_thread::get_id();
    return std::any_of(workers_.begin(), workers_.end(),
                       [id](const std::thread& w) { return w.get_id() == id; });
}

void ThreadPool::WorkerLoop() {
    for (;;) {
        std::function<void()> work;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            // Queued work still runs when stopping: dropping it would leave its tasks pending for ever.
            if (queue_.empty()) return;
            work = std::move(queue_.front());
            queue_.pop_front();
        }
        try {
            work();
        } catch (...) {
            Log::Error("ThreadPool",
                       "Unhandled exception in pool work: " + ExceptionMessage(std::current_exception()));
        }
    }
}

ThreadPool& ThreadPool::Default() {
    static ThreadPool pool(DefaultThreadCount);
    return pool;
}

}  // namespace lang

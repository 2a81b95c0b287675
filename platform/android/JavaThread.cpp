#include "platform/android/JavaThread.h"

#include <pthread.h>

#include <future>
#include <memory>

#include "platform/lang/Exceptions.h"
#include "platform/lang/Log.h"

namespace android {

JavaThread::JavaThread() {
    thread_ = std::thread([this] { Loop(); });
    id_ = thread_.get_id();
    pthread_setname_np(thread_.native_handle(), "java");
}

JavaThread::~JavaThread() {
    Stop();
}

void JavaThread::Post(std::function<void()> work) {
    if (!work) throw lang::ArgumentNullException("work");
    {
        std::lock_guard lock(mutex_);
        if (stopping_) return;
        queue_.push_back(std::move(work));
    }
    wake_.notify_one();
}

void JavaThread::Send(std::function<void()> work) {
    if (!work) throw lang::ArgumentNullException("work");
    if (IsCurrent()) {
        RunLogged(work);
        return;
    }
    // The promise is kept by the queued item, so it is fulfilled both when the item runs and when Stop
    // drops it unrun: the sender never waits for work that will not come.
    struct Done {
        std::promise<void> promise;
        ~Done() { promise.set_value(); }
    };
    auto done = std::make_shared<Done>();
    std::future<void> finished = done->promise.get_future();
    Post([work = std::move(work), done = std::move(done)]() mutable {
        auto keep = std::move(done);  // fulfilled after the work and its log line, however it ended
        RunLogged(work);
    });
    finished.wait();
}

void JavaThread::WaitUntilIdle() {
    if (IsCurrent())
        throw lang::InvalidOperationException(
            "WaitUntilIdle cannot be called on the Java thread; it would wait for itself.");
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return stopping_ || (queue_.empty() && !running_); });
}

void JavaThread::Stop() {
    if (IsCurrent()) throw lang::InvalidOperationException("The Java thread cannot stop itself.");
    std::deque<std::function<void()>> dropped;
    {
        std::lock_guard lock(mutex_);
        if (stopping_ && !thread_.joinable()) return;
        stopping_ = true;
        dropped.swap(queue_);
    }
    wake_.notify_all();
    idle_.notify_all();
    if (thread_.joinable()) thread_.join();
    // Dropped outside the lock: releasing captured state may post again (and be dropped).
}

void JavaThread::RunLogged(const std::function<void()>& work) {
    try {
        work();
    } catch (...) {
        lang::Log::Error(LogCategory, "Uncaught exception on the Java thread: " +
                                          lang::ExceptionMessage(std::current_exception()));
    }
}

void JavaThread::Loop() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_) break;
        std::function<void()> work = std::move(queue_.front());
        queue_.pop_front();
        running_ = true;
        lock.unlock();
        RunLogged(work);
        work = nullptr;  // release what it captured before reporting idle
        lock.lock();
        running_ = false;
        if (queue_.empty()) idle_.notify_all();
    }
}

}  // namespace android

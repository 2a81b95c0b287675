#include "platform/lang/MainThreadContext.h"

#include "platform/lang/Exceptions.h"
#include "platform/lang/Log.h"

namespace lang {

MainThreadContext::MainThreadContext() : owner_(std::this_thread::get_id()) {}

MainThreadContext::~MainThreadContext() {
    std::deque<std::function<void()>> dropped;
    {
        std::lock_guard lock(mutex_);
        dropped.swap(queue_);
    }
    // Destroyed outside the lock: dropping work may release objects whose destructors post again.
}

void MainThreadContext::Post(std::function<void()> work) {
    if (!work) throw ArgumentNullException("work");
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(work));
}

size_t MainThreadContext::Pump() {
    if (!IsMainThread())
        throw InvalidOperationException(
            "MainThreadContext.Pump must be called on the thread that created the context.");
    std::deque<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        // A nested pump would run newer work ahead of the rest of the outer batch.
        if (pumping_)
            throw InvalidOperationException(
                "MainThreadContext.Pump cannot be called from work it is running.");
        batch.swap(queue_);
        pumping_ = true;
    }
    struct Reset {
        MainThreadContext* self;
        ~Reset() {
            std::lock_guard lock(self->mutex_);
            self->pumping_ = false;
        }
    } reset{this};
    size_t ran = 0;
    for (auto& work : batch) {
        try {
            work();
        } catch (...) {
            Log::Error("MainThreadContext",
                       "Unhandled exception in posted work: " + ExceptionMessage(std::current_exception()));
        }
        ++ran;
        work = nullptr;  // release what it captured before the next item runs
    }
    return ran;
}

size_t MainThreadContext::PendingCount() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

}  // namespace lang

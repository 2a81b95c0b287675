#include "platform/lang/TaskDelay.h"

#include <cmath>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/lang/Clock.h"
#include "platform/lang/TaskCompletionSource.h"

namespace lang {
namespace {

// Due times in whole ticks, so a delay is due exactly when the manual clock has been advanced by its length.
int64_t NowTicks() {
    return std::llround(Clock::MonotonicSeconds() * TicksPerSecond);
}

struct Timer {
    TaskCompletionSource<void> completion;
    Subscription registration;
};

class TimerQueue {
  public:
    using Key = std::pair<int64_t, uint64_t>;  // due tick, then creation order

    Key Add(int64_t due, TaskCompletionSource<void> completion) {
        std::lock_guard lock(mutex_);
        Key key{due, nextSequence_++};
        timers_.emplace(key, Timer{std::move(completion), {}});
        return key;
    }

    void Attach(const Key& key, Subscription registration) {
        std::lock_guard lock(mutex_);
        auto it = timers_.find(key);
        if (it == timers_.end())
            return;  // completed or canceled meanwhile: the unused registration goes with the call
        it->second.registration = std::move(registration);
    }

    void Cancel(const Key& key) {
        Timer timer;
        {
            std::lock_guard lock(mutex_);
            auto it = timers_.find(key);
            if (it == timers_.end()) return;  // already completed
            timer = std::move(it->second);
            timers_.erase(it);
        }
        timer.completion.TrySetCanceled();
    }

    size_t CompleteDue() {
        std::vector<Timer> due;
        {
            std::lock_guard lock(mutex_);
            const int64_t now = NowTicks();
            auto end = timers_.upper_bound(Key{now, UINT64_MAX});
            for (auto it = timers_.begin(); it != end; ++it) due.push_back(std::move(it->second));
            timers_.erase(timers_.begin(), end);
        }
        // Outside the lock: completing resumes awaiting code, which may make or cancel delays.
        for (Timer& timer : due) {
            timer.registration.Reset();
            timer.completion.TrySetResult();
        }
        return due.size();
    }

    size_t Count() const {
        std::lock_guard lock(mutex_);
        return timers_.size();
    }

  private:
    mutable std::mutex mutex_;
    uint64_t nextSequence_ = 0;
    std::map<Key, Timer> timers_;
};

// Never destroyed: delays still pending at exit hold coroutine frames that must not be torn down after
// the statics they use.
TimerQueue& Queue() {
    static TimerQueue* queue = new TimerQueue();
    return *queue;
}

}  // namespace

Task<void> Delay(int32_t milliseconds, CancellationToken cancellation) {
    if (milliseconds < 0)
        throw ArgumentOutOfRangeException("millisecondsDelay",
                                          "The delay must be 0 or a positive number of milliseconds.");
    if (cancellation.IsCancellationRequested()) return Task<>::FromCanceled();
    if (milliseconds == 0) return Task<>::CompletedTask();
    TaskCompletionSource<void> completion;
    auto task = completion.Task();
    auto key = Queue().Add(NowTicks() + int64_t{milliseconds} * TicksPerMillisecond, std::move(completion));
    // Registered after adding: a cancellation in between runs the callback here and finds the timer.
    Subscription registration = cancellation.Register([key] { Queue().Cancel(key); });
    Queue().Attach(key, std::move(registration));
    return task;
}

size_t TaskDelay::Pump() {
    return Queue().CompleteDue();
}

size_t TaskDelay::PendingCount() {
    return Queue().Count();
}

}  // namespace lang

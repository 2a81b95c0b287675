#pragma once
// The test thread's message loop: a synchronization context whose posted work runs when the test calls
// RunUntil, which blocks between posts instead of polling. Tests make it current so that coroutines resume
// on the test thread, as they resume on the main thread in the game.

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

#include "platform/lang/SynchronizationContext.h"

class TestLoop final : public lang::SynchronizationContext {
  public:
    /// A guard against a test that waits for something that never comes, not a pace.
    static constexpr std::chrono::seconds Patience{30};

    TestLoop() : scope_(this) {}

    void Post(std::function<void()> work) override {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(work));
        posted_.notify_one();
    }

    /// Runs posted work, in order, until `done()` holds (checked before each item). False, with a test
    /// failure, when nothing was posted for Patience.
    template <class Done>
    bool RunUntil(Done done) {
        while (!done()) {
            std::function<void()> work;
            {
                std::unique_lock lock(mutex_);
                if (!posted_.wait_for(lock, Patience, [this] { return !queue_.empty(); })) {
                    ADD_FAILURE() << "nothing was posted to the test loop for " << Patience.count() << " s";
                    return false;
                }
                work = std::move(queue_.front());
                queue_.pop_front();
            }
            work();
        }
        return true;
    }

  private:
    lang::SynchronizationContextScope scope_;
    std::mutex mutex_;
    std::condition_variable posted_;
    std::deque<std::function<void()>> queue_;
};

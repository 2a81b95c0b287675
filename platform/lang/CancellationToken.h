#pragma once
// The observing side of a cancellation: a cheap copyable handle on a CancellationTokenSource's state.
// The default token (None) can never be cancelled.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/lang/Event.h"

namespace lang {

namespace detail {
class CancellationState;
}

class CancellationToken {
  public:
    /// The token that is never cancelled (as None()).
    CancellationToken() = default;
    static CancellationToken None() { return {}; }

    bool IsCancellationRequested() const;
    /// False for None: nothing can ever cancel it.
    bool CanBeCanceled() const { return state_ != nullptr; }
    /// Throws OperationCanceledException when cancellation was requested.
    void ThrowIfCancellationRequested() const;

    /// Calls `callback` when cancellation is requested, on the cancelling thread; at once, on the calling
    /// thread, when it already was; never for None. Releasing the subscription unregisters it and, when the
    /// callback is running on another thread at that moment, waits for it to return.
    [[nodiscard]] Subscription Register(std::function<void()> callback) const;

    /// Tokens of the same source are equal; all None tokens are equal.
    bool operator==(const CancellationToken& other) const { return state_ == other.state_; }

  private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<detail::CancellationState> state) : state_(std::move(state)) {}
    std::shared_ptr<detail::CancellationState> state_;
};

namespace detail {

/// Shared by a source and its tokens. Callbacks run outside the lock so they may register or cancel.
class CancellationState {
  public:
    bool IsCancellationRequested() const;
    /// Runs the callbacks in registration order; their exceptions are collected and thrown together as an
    /// AggregateException after all have run. A second call does nothing.
    void Cancel();
    /// Registration id, or 0 when already cancelled (the caller then runs the callback itself).
    uint64_t Add(std::function<void()> callback);
    void Remove(uint64_t id);

  private:
    struct Entry {
        uint64_t id;
        std::function<void()> callback;
    };
    mutable std::mutex mutex_;
    std::condition_variable callbackDone_;
    bool cancelled_ = false;
    uint64_t nextId_ = 1;
    std::deque<Entry> entries_;  ///< registered and not yet run
    uint64_t runningId_ = 0;     ///< callback being run by Cancel, 0 when none
    std::thread::id cancellingThread_;
};

}  // namespace detail

}  // namespace lang

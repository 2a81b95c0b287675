#pragma once
// Private to platform/lang: the shared state behind Task, TaskCompletionSource and task coroutines.
//
// Completion is claim-then-publish: the one caller that claims the state stores the outcome without the
// lock, then publishes the final status under it and runs the continuations taken with it. Readers check
// the (acquire) status before touching the outcome, which never changes once published.

#include <atomic>
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/lang/Exceptions.h"
#include "platform/lang/TaskStatus.h"

namespace lang::detail {

class TaskStateBase : public std::enable_shared_from_this<TaskStateBase> {
  public:
    explicit TaskStateBase(TaskStatus initial);
    virtual ~TaskStateBase() = default;
    TaskStateBase(const TaskStateBase&) = delete;
    TaskStateBase& operator=(const TaskStateBase&) = delete;

    int Id() const { return id_; }
    TaskStatus Status() const;
    bool IsCompleted() const;
    /// Created -> Running; false when it was not Created.
    bool MarkRunning();
    /// Blocks until a final state is published.
    void WaitCompleted() const;
    /// Set once faulted; null otherwise.
    const std::shared_ptr<const AggregateException>& Exception() const { return exception_; }

    /// `errors` must be non-empty and hold no null pointer.
    bool TrySetException(std::vector<std::exception_ptr> errors);
    bool TrySetCanceled();

    /// Stores `continuation` to run once when the task completes, on the completing thread; runs it at once,
    /// on this thread, when the task already has.
    void AddContinuation(std::function<void()> continuation);
    /// As AddContinuation, but when the task already completed returns false and drops `continuation`.
    bool TryAddContinuation(std::function<void()> continuation);

    /// Throws as Result and Wait do: an AggregateException of the errors, or of a TaskCanceledException.
    [[noreturn]] void ThrowAggregated() const;
    /// Throws as co_await does: the first error itself, or a TaskCanceledException.
    [[noreturn]] void ThrowFirst() const;
    /// Throws InvalidOperationException("An attempt was made to transition a task to a final state when it
    /// had already completed.").
    [[noreturn]] static void ThrowAlreadyCompleted();

  protected:
    /// True for the one caller allowed to store the outcome and publish.
    bool Claim();
    /// Publishes a final status and runs the continuations.
    void Publish(TaskStatus final);

  private:
    const int id_;
    std::atomic<TaskStatus> status_;
    mutable std::mutex mutex_;
    mutable std::condition_variable completed_;
    bool claimed_ = false;
    std::vector<std::function<void()>> continuations_;
    std::shared_ptr<const AggregateException> exception_;
};

template <typename T>
class TaskState final : public TaskStateBase {
  public:
    using TaskStateBase::TaskStateBase;

    template <typename U>
    bool TrySetResult(U&& value) {
        if (!Claim()) return false;
        value_.emplace(std::forward<U>(value));
        Publish(TaskStatus::RanToCompletion);
        return true;
    }
    /// Only after RanToCompletion.
    const T& Value() const { return *value_; }

  private:
    std::optional<T> value_;
};

template <>
class TaskState<void> final : public TaskStateBase {
  public:
    using TaskStateBase::TaskStateBase;

    bool TrySetResult() {
        if (!Claim()) return false;
        Publish(TaskStatus::RanToCompletion);
        return true;
    }
};

/// Runs `body` and completes `state` with what it returns, or faults it with what it throws.
template <typename T, typename Body>
void CompleteWith(TaskState<T>& state, Body&& body) {
    try {
        if constexpr (std::is_void_v<T>) {
            body();
            state.TrySetResult();
        } else {
            state.TrySetResult(body());
        }
    } catch (...) {
        state.TrySetException({std::current_exception()});
    }
}

/// Completes `target` with the failure of `source` (which must be faulted or canceled).
inline void CopyFailure(const TaskStateBase& source, TaskStateBase& target) {
    if (source.Exception()) {
        target.TrySetException(source.Exception()->InnerExceptions());
    } else {
        target.TrySetCanceled();
    }
}

}  // namespace lang::detail

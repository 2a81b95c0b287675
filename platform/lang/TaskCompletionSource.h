#pragma once
// The producing side of a Task: whoever holds the source completes its task once, from any thread.
// Copies share one task. Completing runs the task's inline continuations on the completing thread, inside
// the Set/TrySet call.

#include <exception>
#include <memory>
#include <vector>

#include "platform/lang/Task.h"

namespace lang {

namespace detail {

/// What sources of every result type share.
template <typename T>
class TaskCompletionSourceBase {
  public:
    /// The task this source completes (the same one on every call).
    lang::Task<T> Task() const { return lang::Task<T>(state_); }

    /// Faults the task with `error`; ArgumentNullException when null. A second completion of any kind throws
    /// InvalidOperationException.
    void SetException(std::exception_ptr error);
    /// Faults the task with all of `errors`, in order; ArgumentException when empty or holding a null.
    void SetException(std::vector<std::exception_ptr> errors);
    void SetCanceled();
    /// As the Set forms, but answer false instead of throwing when the task already completed.
    bool TrySetException(std::exception_ptr error);
    bool TrySetException(std::vector<std::exception_ptr> errors);
    bool TrySetCanceled();

  protected:
    TaskCompletionSourceBase() : state_(std::make_shared<TaskState<T>>(TaskStatus::Created)) {}

    std::shared_ptr<TaskState<T>> state_;

  private:
    static std::vector<std::exception_ptr> CheckErrors(std::vector<std::exception_ptr> errors);
};

}  // namespace detail

template <typename T = void>
class TaskCompletionSource : public detail::TaskCompletionSourceBase<T> {
  public:
    TaskCompletionSource() = default;

    /// Completes the task with `value`; a second completion throws InvalidOperationException.
    void SetResult(T value) {
        if (!TrySetResult(std::move(value))) detail::TaskStateBase::ThrowAlreadyCompleted();
    }
    bool TrySetResult(T value) { return this->state_->TrySetResult(std::move(value)); }
};

template <>
class TaskCompletionSource<void> : public detail::TaskCompletionSourceBase<void> {
  public:
    TaskCompletionSource() = default;

    void SetResult() {
        if (!TrySetResult()) detail::TaskStateBase::ThrowAlreadyCompleted();
    }
    bool TrySetResult() { return state_->TrySetResult(); }
};

// ---- Bodies
// ------------------------------------------------------------------------------------------------

namespace detail {

template <typename T>
std::vector<std::exception_ptr> TaskCompletionSourceBase<T>::CheckErrors(
    std::vector<std::exception_ptr> errors) {
    if (errors.empty()) throw ArgumentException("The exceptions collection was empty.", "exceptions");
    for (const auto& e : errors)
        if (!e)
            throw ArgumentException("The exceptions collection included at least one null element.",
                                    "exceptions");
    return errors;
}

template <typename T>
void TaskCompletionSourceBase<T>::SetException(std::exception_ptr error) {
    if (!TrySetException(std::move(error))) TaskStateBase::ThrowAlreadyCompleted();
}

template <typename T>
void TaskCompletionSourceBase<T>::SetException(std::vector<std::exception_ptr> errors) {
    if (!TrySetException(std::move(errors))) TaskStateBase::ThrowAlreadyCompleted();
}

template <typename T>
void TaskCompletionSourceBase<T>::SetCanceled() {
    if (!TrySetCanceled()) TaskStateBase::ThrowAlreadyCompleted();
}

template <typename T>
bool TaskCompletionSourceBase<T>::TrySetException(std::exception_ptr error) {
    if (!error) throw ArgumentNullException("exception");
    return state_->TrySetException({std::move(error)});
}

template <typename T>
bool TaskCompletionSourceBase<T>::TrySetException(std::vector<std::exception_ptr> errors) {
    return state_->TrySetException(CheckErrors(std::move(errors)));
}

template <typename T>
bool TaskCompletionSourceBase<T>::TrySetCanceled() {
    return state_->TrySetCanceled();
}

}  // namespace detail
}  // namespace lang

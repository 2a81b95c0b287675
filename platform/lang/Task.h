#pragma once
// Asynchronous results. A Task is a shared handle on one result that arrives later: a value (or nothing, for
// Task<void>), a list of errors (Faulted) or a cancellation. Copies share the result; a default-constructed
// task is empty, as a null task reference would be, and every call but IsValid and comparison throws on it.
//
// Continuations run on the thread that completes the task unless a SynchronizationContext is given, in
// which case they are posted there. A function returning lang::Task<T> may be a coroutine: its body starts
// at once on the calling thread, and `co_await task` resumes on the context that was current when it
// suspended (inline when the completing thread already is on it), or on the completing thread when none was.
// A coroutine that can no longer be resumed (its context was destroyed with the resumption queued, or the
// awaited task's last owner let go of it unfinished) is destroyed with its locals; its own task stays
// pending.
//
// Index: TaskCanceledException, Task<T> (state, results, continuations, Task<> factories), then the bodies
// in platform/lang/detail/TaskImpl.h.

#include <exception>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/lang/Exceptions.h"
#include "platform/lang/SynchronizationContext.h"
#include "platform/lang/TaskStatus.h"

namespace lang {

class ThreadPool;

/// What awaiting a canceled task throws (and what Result wraps).
class TaskCanceledException : public OperationCanceledException {
  public:
    TaskCanceledException() : OperationCanceledException("A task was canceled.") {}
    explicit TaskCanceledException(const std::string& message) : OperationCanceledException(message) {}
    const char* TypeName() const override { return "TaskCanceledException"; }
};

template <typename T = void>
class Task;

namespace detail {
class TaskStateBase;
template <typename T>
class TaskState;
template <typename T>
class TaskPromise;
template <typename T>
class TaskPromiseBase;
template <typename T>
class TaskAwaiter;
template <typename T>
class TaskCompletionSourceBase;
template <typename T>
struct ResultRefOf {
    using type = const T&;
};
template <>
struct ResultRefOf<void> {
    using type = void;
};
template <typename F, typename T>
struct ThenResultOf {
    using type = std::invoke_result_t<F&, const T&>;
};
template <typename F>
struct ThenResultOf<F, void> {
    using type = std::invoke_result_t<F&>;
};
template <typename T>
struct WhenAllResultOf {
    using type = std::vector<T>;
};
template <>
struct WhenAllResultOf<void> {
    using type = void;
};
}  // namespace detail

template <typename T>
class Task {
  public:
    using ValueType = T;
    using promise_type = detail::TaskPromise<T>;

    /// An empty task.
    Task() = default;

    bool IsValid() const { return state_ != nullptr; }
    explicit operator bool() const { return IsValid(); }
    /// Copies of one task are equal; empty tasks are equal.
    bool operator==(const Task& other) const { return state_ == other.state_; }

    /// Process-unique, from 1, in order of creation.
    int Id() const;
    TaskStatus Status() const;
    /// Finished in any way: RanToCompletion, Faulted or Canceled.
    bool IsCompleted() const;
    bool IsCompletedSuccessfully() const { return Status() == TaskStatus::RanToCompletion; }
    bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
    bool IsCanceled() const { return Status() == TaskStatus::Canceled; }
    /// The errors of a faulted task, in order (the same object on every call); null in every other state.
    std::shared_ptr<const AggregateException> Exception() const;

    /// Blocks until the task completes. Faulted: throws an AggregateException of its errors; canceled: an
    /// AggregateException holding a TaskCanceledException. For workers and tests: waiting on the thread that
    /// must pump the work being waited for never returns.
    void Wait() const;
    /// Waits as Wait does, then gives the value. The reference lives as long as this task's state.
    typename detail::ResultRefOf<T>::type Result() const& requires(!std::is_void_v<T>);
    /// A copy of the value, for a task about to go away.
    T Result() const&& requires(!std::is_void_v<T>);
    /// Waits, then gives the value or throws as co_await does: the first error itself, or a
    /// TaskCanceledException.
    T GetResult() const;

    /// Runs `fn(task)` once this task completes however it ends; the returned task completes with what `fn`
    /// returns or faults with what it throws. `fn` must be copyable.
    template <typename F>
    Task<std::invoke_result_t<F&, Task<T>>> ContinueWith(F fn) const;
    /// As ContinueWith, but `fn` is posted to `context` (always posted, even from that context's thread).
    template <typename F>
    Task<std::invoke_result_t<F&, Task<T>>> ContinueWith(F fn, SynchronizationContext& context) const;
    /// Maps the value: `fn(value)` (`fn()` for Task<void>) runs only when this task succeeds; a fault or a
    /// cancellation passes to the returned task unchanged and `fn` is not called.
    template <typename F>
    Task<typename detail::ThenResultOf<F, T>::type> Then(F fn) const;
    template <typename F>
    Task<typename detail::ThenResultOf<F, T>::type> Then(F fn, SynchronizationContext& context) const;

    /// For `co_await task` inside a coroutine. Awaiting a temporary hands its reference to the awaiter, so a
    /// suspended coroutine does not keep the awaited task alive through it.
    detail::TaskAwaiter<T> operator co_await() const&;
    detail::TaskAwaiter<T> operator co_await() &&;

    // ---- Factories: use them as Task<>::Run, Task<>::FromResult, ...

    /// A task already completed without a value.
    static Task CompletedTask() requires std::is_void_v<T>;
    template <typename U>
    static Task<std::decay_t<U>> FromResult(U&& value) requires std::is_void_v<T>;
    /// A task already faulted with `error` (ArgumentNullException when null).
    template <typename U = void>
    static Task<U> FromException(std::exception_ptr error) requires std::is_void_v<T>;
    template <typename U = void>
    static Task<U> FromCanceled() requires std::is_void_v<T>;

    /// Runs `fn()` on the default thread pool; the task completes with what it returns or faults with what it
    /// throws (a thrown OperationCanceledException too: there is no token to tie it to).
    template <typename F>
    static Task<std::invoke_result_t<F&>> Run(F fn) requires std::is_void_v<T>;
    template <typename F>
    static Task<std::invoke_result_t<F&>> Run(F fn, ThreadPool& pool) requires std::is_void_v<T>;

    /// Completes when every task has. Faulted when any faulted, with all their errors in the order of the
    /// list; otherwise canceled when any was canceled; otherwise the values in list order. An empty list
    /// gives a completed task. An empty task in the list throws ArgumentException.
    template <typename U>
    static Task<typename detail::WhenAllResultOf<U>::type> WhenAll(
        std::vector<Task<U>> tasks) requires std::is_void_v<T>;
    /// Completes, successfully, with the first task of the list to complete (however it ended). An empty
    /// list, or an empty task in it, throws ArgumentException.
    template <typename U>
    static Task<Task<U>> WhenAny(std::vector<Task<U>> tasks) requires std::is_void_v<T>;

  private:
    template <typename>
    friend class Task;
    template <typename>
    friend class detail::TaskPromiseBase;
    template <typename>
    friend class detail::TaskAwaiter;
    template <typename>
    friend class detail::TaskCompletionSourceBase;

    explicit Task(std::shared_ptr<detail::TaskState<T>> state) : state_(std::move(state)) {}
    /// The state; InvalidOperationException for an empty task.
    detail::TaskState<T>& State() const;
    template <typename F>
    Task<std::invoke_result_t<F&, Task<T>>> ContinueWithOn(F fn, SynchronizationContext* context) const;
    template <typename F>
    Task<typename detail::ThenResultOf<F, T>::type> ThenOn(F fn, SynchronizationContext* context) const;
    /// Runs `handler(task)` when complete, inline or posted to `context`; a failing post faults
    /// `onPostError`.
    template <typename Handler>
    void OnCompleted(Handler handler, SynchronizationContext* context,
                     std::shared_ptr<detail::TaskStateBase> onPostError) const;

    std::shared_ptr<detail::TaskState<T>> state_;
};

}  // namespace lang

#include "platform/lang/detail/TaskImpl.h"

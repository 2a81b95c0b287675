/*
 * Implements tasks as handles to a shared state that completes once and then runs its
 * continuations. ContinueWith, Then, the joins and co_await attach a continuation to the source
 * state, and that continuation completes a second state or resumes a coroutine. Continuations hold
 * the source by raw pointer and take a strong handle only when they run, because a state owning
 * itself through its list would never be freed. Without a synchronization context they run on the
 * completing thread, or at once on the attaching thread if the source is already complete.
 */
#pragma once
// Private to platform/lang: the bodies of platform/lang/Task.h, included at its end, and the coroutine
// machinery behind `co_await task` and functions returning lang::Task<T>.
//
// Index: Task members; factories; WhenAll/WhenAny joins; coroutine resumer, promise and awaiter.

#include <atomic>
#include <coroutine>
#include <optional>
#include <utility>

#include "platform/lang/ThreadPool.h"
#include "platform/lang/detail/TaskState.h"

namespace lang {

// ---- Task members
// ------------------------------------------------------------------------------------------

template <typename T>
detail::TaskState<T>& Task<T>::State() const {
    // Members reach the state through here, directly or by way of another member, so an empty task
    // throws instead of dereferencing null.
    if (!state_)
        throw InvalidOperationException("The task is empty: it was default-constructed or moved from.");
    return *state_;
}

template <typename T>
int Task<T>::Id() const {
    return State().Id();
}

template <typename T>
TaskStatus Task<T>::Status() const {
    return State().Status();
}

template <typename T>
bool Task<T>::IsCompleted() const {
    return State().IsCompleted();
}

template <typename T>
std::shared_ptr<const AggregateException> Task<T>::Exception() const {
    const auto& state = State();
    // The status must be read first: the exception is stored without the lock before the final
    // status is published, so touching it earlier would be a race. A canceled task gives null.
    return state.IsCompleted() ? state.Exception() : nullptr;
}

template <typename T>
void Task<T>::Wait() const {
    const auto& state = State();
    state.WaitCompleted();
    // Cancellation throws here too, wrapped in an AggregateException like a fault.
    if (state.Status() != TaskStatus::RanToCompletion) state.ThrowAggregated();
}

template <typename T>
typename detail::ResultRefOf<T>::type Task<T>::Result() const& requires(!std::is_void_v<T>) {
    Wait();
    return state_->Value();
}

// On a temporary task the value is copied out, because this handle may be the last owner of the
// state and a reference into it would dangle.
template <typename T>
T Task<T>::Result() const&& requires(!std::is_void_v<T>) {
    Wait();
    return state_->Value();
}

// Differs from Result in what it throws: the first error itself instead of an aggregate. The
// awaiter's await_resume relies on this, so a catch block around co_await sees the original
// exception type.
template <typename T>
T Task<T>::GetResult() const {
    const auto& state = State();
    state.WaitCompleted();
    if (state.Status() != TaskStatus::RanToCompletion) state.ThrowFirst();
    if constexpr (!std::is_void_v<T>) return state.Value();
}

// The context is kept as a plain pointer, so it must outlive the wait for this task. Whenever a
// context is given, onPostError must be non-null, since a failed Post is reported through it.
template <typename T>
template <typename Handler>
void Task<T>::OnCompleted(Handler handler, SynchronizationContext* context,
                          std::shared_ptr<detail::TaskStateBase> onPostError) const {
    detail::TaskState<T>* raw = &State();
    raw->AddContinuation(
        [raw, context, onPostError = std::move(onPostError), handler = std::move(handler)]() mutable {
            // A strong handle only now: a pending task must not own itself through its continuation list.
            Task<T> self(std::static_pointer_cast<detail::TaskState<T>>(raw->shared_from_this()));
            if (!context) {
                handler(std::move(self));
                return;
            }
            // If Post throws, the handler will not run, so the dependent state is faulted here;
            // otherwise its waiters would block forever.
            try {
                context->Post([handler = std::move(handler), self = std::move(self)]() mutable {
                    handler(std::move(self));
                });
            } catch (...) {
                onPostError->TrySetException({std::current_exception()});
            }
        });
}

// Runs fn whatever the antecedent's outcome, so fn has to inspect the task it receives. What fn
// throws faults the returned task; a cancellation exception is not singled out as it is for
// coroutines.
template <typename T>
template <typename F>
Task<std::invoke_result_t<F&, Task<T>>> Task<T>::ContinueWithOn(F fn, SynchronizationContext* context) const {
    using R = std::invoke_result_t<F&, Task<T>>;
    auto result = std::make_shared<detail::TaskState<R>>(TaskStatus::Created);
    OnCompleted(
        [result, fn = std::move(fn)](Task<T> antecedent) mutable {
            result->MarkRunning();
            detail::CompleteWith(*result, [&]() -> R { return fn(std::move(antecedent)); });
        },
        context, result);
    // The continuation holds its own reference to the result, so the work still completes if the
    // caller drops this handle.
    return Task<R>(result);
}

template <typename T>
template <typename F>
Task<std::invoke_result_t<F&, Task<T>>> Task<T>::ContinueWith(F fn) const {
    return ContinueWithOn(std::move(fn), nullptr);
}

template <typename T>
template <typename F>
Task<std::invoke_result_t<F&, Task<T>>> Task<T>::ContinueWith(F fn, SynchronizationContext& context) const {
    return ContinueWithOn(std::move(fn), &context);
}

// Runs fn only after success and passes it the value instead of the task. A failure skips fn and
// goes straight to the returned task, so in a chain of Then calls one failure at the start reaches
// the end.
template <typename T>
template <typename F>
Task<typename detail::ThenResultOf<F, T>::type> Task<T>::ThenOn(F fn, SynchronizationContext* context) const {
    using R = typename detail::ThenResultOf<F, T>::type;
    auto result = std::make_shared<detail::TaskState<R>>(TaskStatus::Created);
    OnCompleted(
        [result, fn = std::move(fn)](Task<T> antecedent) mutable {
            // The antecedent parameter keeps this reference, and the value handed to fn, alive for
            // the duration of the call.
            const auto& source = *antecedent.state_;
            if (source.Status() != TaskStatus::RanToCompletion) {
                // The inner errors are copied, not the aggregate, so long chains do not nest: two
                // errors at the start are still two at the end. The result was never marked
                // running on this path.
                detail::CopyFailure(source, *result);
                return;
            }
            result->MarkRunning();
            if constexpr (std::is_void_v<T>) {
                detail::CompleteWith(*result, [&]() -> R { return fn(); });
            } else {
                detail::CompleteWith(*result, [&]() -> R { return fn(source.Value()); });
            }
        },
        context, result);
    return Task<R>(result);
}

template <typename T>
template <typename F>
Task<typename detail::ThenResultOf<F, T>::type> Task<T>::Then(F fn) const {
    return ThenOn(std::move(fn), nullptr);
}

template <typename T>
template <typename F>
Task<typename detail::ThenResultOf<F, T>::type> Task<T>::Then(F fn, SynchronizationContext& context) const {
    return ThenOn(std::move(fn), &context);
}

// Copies the handle, so the same task can be awaited again or by several coroutines.
template <typename T>
detail::TaskAwaiter<T> Task<T>::operator co_await() const& {
    State();  // an empty task fails here, inside the awaiting coroutine
    return detail::TaskAwaiter<T>(*this);
}

template <typename T>
detail::TaskAwaiter<T> Task<T>::operator co_await() && {
    State();
    return detail::TaskAwaiter<T>(std::move(*this));
}

// ---- Factories
// ---------------------------------------------------------------------------------------------

template <typename T>
Task<T> Task<T>::CompletedTask() requires std::is_void_v<T> {
    auto state = std::make_shared<detail::TaskState<void>>(TaskStatus::Created);
    state->TrySetResult();
    return Task(std::move(state));
}

// The stored type is decayed, so a reference argument is not kept as a reference. A string literal
// therefore gives a task of const char*, which holds just the pointer.
template <typename T>
template <typename U>
Task<std::decay_t<U>> Task<T>::FromResult(U&& value) requires std::is_void_v<T> {
    auto state = std::make_shared<detail::TaskState<std::decay_t<U>>>(TaskStatus::Created);
    state->TrySetResult(std::forward<U>(value));
    return Task<std::decay_t<U>>(std::move(state));
}

// The null check upholds the state's rule that its error list holds no null pointer.
template <typename T>
template <typename U>
Task<U> Task<T>::FromException(std::exception_ptr error) requires std::is_void_v<T> {
    if (!error) throw ArgumentNullException("exception");
    auto state = std::make_shared<detail::TaskState<U>>(TaskStatus::Created);
    state->TrySetException({std::move(error)});
    return Task<U>(std::move(state));
}

template <typename T>
template <typename U>
Task<U> Task<T>::FromCanceled() requires std::is_void_v<T> {
    auto state = std::make_shared<detail::TaskState<U>>(TaskStatus::Created);
    state->TrySetCanceled();
    return Task<U>(std::move(state));
}

// The state stays Created while the work is queued and becomes Running when a pool thread picks it
// up. Both the queued work and the returned handle own it, so dropping the handle does not cancel
// the work.
template <typename T>
template <typename F>
Task<std::invoke_result_t<F&>> Task<T>::Run(F fn, ThreadPool& pool) requires std::is_void_v<T> {
    using R = std::invoke_result_t<F&>;
    auto state = std::make_shared<detail::TaskState<R>>(TaskStatus::Created);
    pool.Post([state, fn = std::move(fn)]() mutable {
        state->MarkRunning();
        detail::CompleteWith(*state, fn);
    });
    return Task<R>(std::move(state));
}

template <typename T>
template <typename F>
Task<std::invoke_result_t<F&>> Task<T>::Run(F fn) requires std::is_void_v<T> {
    return Run(std::move(fn), ThreadPool::Default());
}

// ---- WhenAll / WhenAny
// -------------------------------------------------------------------------------------

namespace detail {

// The optional lets a slot exist before its task finishes, without requiring U to be
// default-constructible. The void form has no value member, so code that touches it must sit
// behind an is_void check.
template <typename U>
struct JoinSlotValue {
    std::optional<U> value;
};
template <>
struct JoinSlotValue<void> {};

/// Collects each task's outcome into its slot (written once, by that task's continuation) and completes the
/// result when the last one arrives. It holds no task, so a pending list does not keep itself alive.
template <typename U>
class WhenAllJoin {
  public:
    using R = typename WhenAllResultOf<U>::type;

    // The count must not be zero: with no Record call nothing would ever run Finish. The slots are
    // sized once here and never resized, so different threads can write different slots without a
    // lock.
    WhenAllJoin(size_t count, std::shared_ptr<TaskState<R>> result)
        : remaining_(count), slots_(count), result_(std::move(result)) {}

    void Record(size_t index, const TaskState<U>& task) {
        Slot& slot = slots_[index];
        slot.status = task.Status();
        if (slot.status == TaskStatus::Faulted) slot.errors = task.Exception()->InnerExceptions();
        if constexpr (!std::is_void_v<U>) {
            // Copied, not moved, because other holders of the task may still read its value.
            if (slot.status == TaskStatus::RanToCompletion) slot.value.emplace(task.Value());
        }
        // fetch_sub returns the count before the decrement, so with three tasks the callers see 3,
        // 2 and 1, and only the last one finishes. Acquire-release ordering makes the other
        // threads' slot writes visible to it.
        if (remaining_.fetch_sub(1, std::memory_order_acq_rel) == 1) Finish();
    }

  private:
    struct Slot : JoinSlotValue<U> {
        TaskStatus status = TaskStatus::Created;
        std::vector<std::exception_ptr> errors;
    };

    // Errors outrank cancellation: outcomes of success, canceled and faulted give a faulted result
    // holding just the fault's errors. Both errors and values follow the order of the input list,
    // not of completion.
    void Finish() {
        std::vector<std::exception_ptr> errors;
        bool canceled = false;
        for (const Slot& slot : slots_) {
            errors.insert(errors.end(), slot.errors.begin(), slot.errors.end());
            canceled = canceled || slot.status == TaskStatus::Canceled;
        }
        if (!errors.empty()) {
            result_->TrySetException(std::move(errors));
        } else if (canceled) {
            result_->TrySetCanceled();
        } else if constexpr (std::is_void_v<U>) {
            result_->TrySetResult();
        } else {
            R values;
            values.reserve(slots_.size());
            // Reached only when no slot failed or was canceled, so each optional holds a value.
            for (Slot& slot : slots_) values.push_back(std::move(*slot.value));
            result_->TrySetResult(std::move(values));
        }
    }

    std::atomic<size_t> remaining_;
    std::vector<Slot> slots_;
    std::shared_ptr<TaskState<R>> result_;
};

}  // namespace detail

// Validates the whole list before attaching anything, so a rejected call leaves no continuation
// behind. An empty list completes immediately, since no task would ever report to the join.
template <typename T>
template <typename U>
Task<typename detail::WhenAllResultOf<U>::type> Task<T>::WhenAll(
    std::vector<Task<U>> tasks) requires std::is_void_v<T> {
    using R = typename detail::WhenAllResultOf<U>::type;
    for (const auto& task : tasks)
        if (!task.state_) throw ArgumentException("The tasks argument included a null value.", "tasks");
    auto result = std::make_shared<detail::TaskState<R>>(TaskStatus::Created);
    if (tasks.empty()) {
        if constexpr (std::is_void_v<U>) {
            result->TrySetResult();
        } else {
            result->TrySetResult(R{});
        }
        return Task<R>(std::move(result));
    }
    auto join = std::make_shared<detail::WhenAllJoin<U>>(tasks.size(), result);
    for (size_t i = 0; i < tasks.size(); ++i) {
        detail::TaskState<U>* raw = tasks[i].state_.get();
        // May run Record right here if the task is already complete. The join was given the full
        // count beforehand, so it cannot finish early. A task listed twice simply fills two slots.
        raw->AddContinuation([join, raw, i] { join->Record(i, *raw); });
    }
    return Task<R>(std::move(result));
}

// The returned task succeeds with the winning task as its value, even when that winner was faulted
// or canceled; the caller has to examine it.
template <typename T>
template <typename U>
Task<Task<U>> Task<T>::WhenAny(std::vector<Task<U>> tasks) requires std::is_void_v<T> {
    if (tasks.empty()) throw ArgumentException("The tasks argument contains no tasks.", "tasks");
    for (const auto& task : tasks)
        if (!task.state_) throw ArgumentException("The tasks argument included a null value.", "tasks");
    auto result = std::make_shared<detail::TaskState<Task<U>>>(TaskStatus::Created);
    for (const auto& task : tasks) {
        detail::TaskState<U>* raw = task.state_.get();
        raw->AddContinuation([result, raw] {
            // Each completing task tries this and the first claim wins; later calls return false
            // and change nothing. With a list of pending, done, done, the second task normally
            // wins, because its continuation runs during the loop.
            result->TrySetResult(
                Task<U>(std::static_pointer_cast<detail::TaskState<U>>(raw->shared_from_this())));
        });
    }
    return Task<Task<U>>(std::move(result));
}

// ---- Coroutines
// --------------------------------------------------------------------------------------------

namespace detail {

/// Completes a coroutine's state with the exception that left its body: an OperationCanceledException
/// cancels the task, anything else faults it.
void CompleteCoroutineWithError(TaskStateBase& state, std::exception_ptr error);

/// Owns a suspended coroutine until it is resumed. Dropped unresumed (its context was destroyed with the
/// resumption queued, or the awaited state was released without completing), it destroys the frame, so the
/// frame does not leak; that coroutine's own task then stays pending.
class CoroutineResumer {
  public:
    explicit CoroutineResumer(std::coroutine_handle<> handle) : handle_(handle) {}
    ~CoroutineResumer() {
        if (handle_) handle_.destroy();
    }
    CoroutineResumer(const CoroutineResumer&) = delete;
    CoroutineResumer& operator=(const CoroutineResumer&) = delete;

    // The handle is cleared before resuming, because the coroutine may run to its end and destroy
    // its own frame; the destructor would then destroy it a second time.
    void Resume() { std::exchange(handle_, {}).resume(); }
    // Gives up ownership without destroying the frame, for when the coroutine carries on without
    // suspending.
    void Release() { handle_ = {}; }

  private:
    std::coroutine_handle<> handle_;
};

template <typename T>
class TaskPromiseBase {
  public:
    struct FinalAwaiter {
        // Always suspends at the end, so the frame is still there for Finish to destroy by hand.
        bool await_ready() const noexcept { return false; }
        template <typename P>
        void await_suspend(std::coroutine_handle<P> handle) noexcept {
            // This awaiter lives in the frame that Finish destroys, so nothing may touch it after
            // the call.
            handle.promise().Finish(handle);
        }
        void await_resume() const noexcept {}
    };

    // Starts as Running because the body begins at once, on the caller's thread, and runs there
    // until its first real suspension.
    TaskPromiseBase() : state_(std::make_shared<TaskState<T>>(TaskStatus::Running)) {}

    Task<T> get_return_object() { return Task<T>(state_); }
    std::suspend_never initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    // Only stored here; publishing now would run continuations while the frame still exists.
    void unhandled_exception() noexcept { error_ = std::current_exception(); }

  protected:
    std::shared_ptr<TaskState<T>> state_;
    std::exception_ptr error_;
};

template <typename T>
class TaskPromise final : public TaskPromiseBase<T> {
  public:
    // Held back until Finish. If a local's destructor throws after co_return, the error is set as
    // well and takes precedence there.
    void return_value(T value) { value_.emplace(std::move(value)); }

    /// At the final suspension: the frame (its locals already gone) is destroyed before the result is
    /// published, so whoever continues never runs beside a frame still being torn down.
    void Finish(std::coroutine_handle<> handle) noexcept {
        // The promise is part of the frame, so everything needed later moves to local variables
        // before destroy; no member may be used after that.
        auto state = std::move(this->state_);
        auto error = std::move(this->error_);
        auto value = std::move(value_);
        handle.destroy();
        if (error) {
            CompleteCoroutineWithError(*state, std::move(error));
        } else {
            state->TrySetResult(std::move(*value));
        }
    }

  private:
    std::optional<T> value_;
};

// A separate specialization is needed because a promise type may not declare both return_void and
// return_value.
template <>
class TaskPromise<void> final : public TaskPromiseBase<void> {
  public:
    void return_void() {}

    void Finish(std::coroutine_handle<> handle) noexcept {
        auto state = std::move(this->state_);
        auto error = std::move(this->error_);
        handle.destroy();
        if (error) {
            CompleteCoroutineWithError(*state, std::move(error));
        } else {
            state->TrySetResult();
        }
    }
};

// Lives in the awaiting coroutine's frame. If the task is not complete, await_suspend lends the
// frame to a CoroutineResumer, and the continuation restores task_ so that await_resume can read
// the outcome.
template <typename T>
class TaskAwaiter {
  public:
    explicit TaskAwaiter(Task<T> task) : task_(std::move(task)) {}

    bool await_ready() const { return task_.IsCompleted(); }

    template <typename P>
    bool await_suspend(std::coroutine_handle<P> handle) {
        // While suspended the frame holds no reference to the awaited state (that would be a cycle through
        // its continuation list); the continuation hands one back before resuming.
        std::shared_ptr<TaskState<T>> state = std::move(task_.state_);
        // Captured on the awaiting thread, so the coroutine comes back to the context it left.
        // With none, it resumes on whichever thread completes the task.
        SynchronizationContext* context = SynchronizationContext::Current();
        // Shared because the continuation and the posted callback both hold it, and std::function
        // requires copyable callables. The frame is destroyed only if the last holder goes away
        // unresumed.
        auto resumer = std::make_shared<CoroutineResumer>(handle);
        TaskState<T>* raw = state.get();
        bool waiting = false;
        try {
            waiting = raw->TryAddContinuation([this, raw, context, resumer] {
                task_ = Task<T>(std::static_pointer_cast<TaskState<T>>(raw->shared_from_this()));
                // Already being on the right context resumes directly and saves a trip through its
                // queue.
                if (context && context != SynchronizationContext::Current()) {
                    context->Post([resumer] { resumer->Resume(); });
                } else {
                    resumer->Resume();
                }
            });
        } catch (...) {
            // An exception leaving await_suspend is rethrown inside the coroutine, which keeps
            // running. The resumer must therefore let go of the frame first, or it would destroy
            // it while in use.
            resumer->Release();
            task_ = Task<T>(std::move(state));
            throw;
        }
        if (waiting) return true;  // from here on the frame may already be running elsewhere: touch nothing
        // The task completed between await_ready and the attempt to attach, so the continuation
        // was dropped. Returning false continues the coroutine at once, with the handle back in
        // place for await_resume.
        resumer->Release();
        task_ = Task<T>(std::move(state));
        return false;
    }

    // Does not block, since the task is complete by the time this runs; it returns the value or
    // throws the first error.
    T await_resume() const { return task_.GetResult(); }

  private:
    Task<T> task_;
};

}  // namespace detail
}  // namespace lang

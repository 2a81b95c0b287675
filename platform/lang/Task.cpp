#include "platform/lang/Task.h"

#include "platform/lang/Log.h"

namespace lang::detail {
namespace {

int NextTaskId() {
    static std::atomic<int> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

bool IsFinal(TaskStatus status) {
    return status == TaskStatus::RanToCompletion || status == TaskStatus::Faulted ||
           status == TaskStatus::Canceled;
}

void RunContinuation(std::function<void()>& continuation) {
    try {
        continuation();
    } catch (...) {
        // Continuations made here catch their callers' errors themselves; this is a post that failed.
        Log::Error("Task", "Unhandled exception in a task continuation: " +
                               ExceptionMessage(std::current_exception()));
    }
    continuation = nullptr;
}

}  // namespace

TaskStateBase::TaskStateBase(TaskStatus initial) : id_(NextTaskId()), status_(initial) {}

TaskStatus TaskStateBase::Status() const {
    return status_.load(std::memory_order_acquire);
}

bool TaskStateBase::IsCompleted() const {
    return IsFinal(Status());
}

bool TaskStateBase::MarkRunning() {
    TaskStatus expected = TaskStatus::Created;
    return status_.compare_exchange_strong(expected, TaskStatus::Running, std::memory_order_acq_rel);
}

void TaskStateBase::WaitCompleted() const {
    if (IsCompleted()) return;
    std::unique_lock lock(mutex_);
    completed_.wait(lock, [this] { return IsCompleted(); });
}

bool TaskStateBase::TrySetException(std::vector<std::exception_ptr> errors) {
    if (!Claim()) return false;
    exception_ = std::make_shared<const AggregateException>(std::move(errors));
    Publish(TaskStatus::Faulted);
    return true;
}

bool TaskStateBase::TrySetCanceled() {
    if (!Claim()) return false;
    Publish(TaskStatus::Canceled);
    return true;
}

void TaskStateBase::AddContinuation(std::function<void()> continuation) {
    if (TryAddContinuation(continuation)) return;
    RunContinuation(continuation);
}

bool TaskStateBase::TryAddContinuation(std::function<void()> continuation) {
    std::lock_guard lock(mutex_);
    if (IsCompleted()) return false;
    continuations_.push_back(std::move(continuation));
    return true;
}

void TaskStateBase::ThrowAggregated() const {
    if (exception_) throw AggregateException(*exception_);
    throw AggregateException({std::make_exception_ptr(TaskCanceledException())});
}

void TaskStateBase::ThrowFirst() const {
    if (exception_) std::rethrow_exception(exception_->InnerExceptions().front());
    throw TaskCanceledException();
}

void TaskStateBase::ThrowAlreadyCompleted() {
    throw InvalidOperationException(
        "An attempt was made to transition a task to a final state when it had already completed.");
}

bool TaskStateBase::Claim() {
    std::lock_guard lock(mutex_);
    if (claimed_) return false;
    claimed_ = true;
    return true;
}

void TaskStateBase::Publish(TaskStatus final) {
    // Continuations may drop the last outside reference to this state.
    auto self = shared_from_this();
    std::vector<std::function<void()>> continuations;
    {
        std::lock_guard lock(mutex_);
        status_.store(final, std::memory_order_release);
        continuations.swap(continuations_);
    }
    completed_.notify_all();
    for (auto& continuation : continuations) RunContinuation(continuation);
}

void CompleteCoroutineWithError(TaskStateBase& state, std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const OperationCanceledException&) {
        state.TrySetCanceled();
    } catch (...) {
        state.TrySetException({std::move(error)});
    }
}

}  // namespace lang::detail

#pragma once
// An ordered queue of asynchronous tasks over one shared context, run one after another:
//   1. a pipeline that is running or finished fails the returned task with InvalidOperationException "The
//      pipeline is already awaiting execution." (None and WaitingToRun may run);
//   2. Running; every queued task gets Prepare (the queue is not consumed); an error there is logged and
//      registered, the status becomes Failed and the returned task fails with that error, before any task
//      runs;
//   3. the tasks are taken off the queue and run in order (PipelineUtilities::ExecuteTaskAsync); a Failed
//      result marks the pipeline as having failed tasks;
//   4. the final status, stored and given: Canceled when cancellation was asked, else Failed when a task
//      failed, else Succeeded.
// The pipeline keeps itself alive while it runs. Main thread.

#include <deque>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "host/pipeline/PipelineBase.h"
#include "host/pipeline/PipelineUtilities.h"

namespace host {

template <class T>
class Pipeline final : public PipelineBase, public IPipeline<T> {
  public:
    using TaskPtr = std::shared_ptr<IPipelineTask<T>>;
    using TaskQueue = std::deque<TaskPtr>;

    /// Copies the tasks into a queue of its own.
    Pipeline(std::shared_ptr<T> context, const std::vector<TaskPtr>& tasks)
        : Pipeline(std::move(context), std::make_shared<TaskQueue>(tasks.begin(), tasks.end())) {}
    /// Uses that queue itself (a builder's pipelines share and consume its queue).
    Pipeline(std::shared_ptr<T> context, std::shared_ptr<TaskQueue> tasksQueue)
        : context_(std::move(context)), tasksQueue_(std::move(tasksQueue)) {
        if (!context_) throw lang::ArgumentNullException("context");
        if (!tasksQueue_) throw lang::ArgumentNullException("tasks");
    }

    T& Context() override { return *context_; }
    lang::Task<PipelineStatus> ExecuteAsync() override;

  private:
    std::shared_ptr<T> context_;
    std::shared_ptr<TaskQueue> tasksQueue_;
};

template <class T>
lang::Task<PipelineStatus> Pipeline<T>::ExecuteAsync() {
    std::shared_ptr<PipelineBase> self = weak_from_this().lock();
    if (Status() != PipelineStatus::None && Status() != PipelineStatus::WaitingToRun)
        throw lang::InvalidOperationException("The pipeline is already awaiting execution.");
    SetStatus(PipelineStatus::Running);
    std::exception_ptr prepareError;
    try {
        for (const TaskPtr& task : *tasksQueue_) task->Prepare(*this);
    } catch (...) {
        prepareError = std::current_exception();
    }
    if (prepareError) {
        // Left Running, the pipeline would look busy for good and could never be run again.
        lang::Log::Error(LogCategory, lang::ExceptionMessage(prepareError));
        RegisterException(prepareError);
        MarkFailedTask();
        SetStatus(PipelineStatus::Failed);
        std::rethrow_exception(prepareError);
    }
    while (!tasksQueue_->empty()) {
        TaskPtr task = std::move(tasksQueue_->front());
        tasksQueue_->pop_front();
        PipelineTaskStatus result = co_await PipelineUtilities::ExecuteTaskAsync<T>(*this, task, *context_);
        if (result == PipelineTaskStatus::Failed) MarkFailedTask();
    }
    PipelineStatus final = IsCancellationRequested() ? PipelineStatus::Canceled
                           : HasFailedTasks()        ? PipelineStatus::Failed
                                                     : PipelineStatus::Succeeded;
    SetStatus(final);
    co_return final;
}

}  // namespace host

#pragma once
// Running one task of a pipeline.

#include <exception>
#include <memory>

#include "host/pipeline/IPipelineTask.h"
#include "host/pipeline/PipelineBase.h"
#include "platform/lang/Log.h"

namespace host {

class PipelineUtilities {
  public:
    /// Skips the task (None) when something failed and its run case lacks OnFailure, or cancellation was
    /// asked and it lacks OnCancel. Otherwise the task's own result; an error it raises, at once or through
    /// its task, is logged, registered with the pipeline and gives Failed. A task that reports Canceled does
    /// not cancel the pipeline.
    template <class TContext>
    static lang::Task<PipelineTaskStatus> ExecuteTaskAsync(IPipeline<>& pipeline,
                                                           std::shared_ptr<IPipelineTask<TContext>> task,
                                                           TContext& context) {
        const PipelineTaskRunCase runCase = task->RunCase();
        if ((pipeline.HasFailedTasks() && !HasRunCase(runCase, PipelineTaskRunCase::OnFailure)) ||
            (pipeline.IsCancellationRequested() && !HasRunCase(runCase, PipelineTaskRunCase::OnCancel)))
            co_return PipelineTaskStatus::None;
        std::exception_ptr error;
        try {
            co_return co_await task->ExecuteAsync(pipeline, context);
        } catch (...) {
            error = std::current_exception();
        }
        lang::Log::Error(PipelineBase::LogCategory, lang::ExceptionMessage(error));
        pipeline.RegisterException(error);
        co_return PipelineTaskStatus::Failed;
    }
};

}  // namespace host

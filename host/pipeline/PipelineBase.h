#pragma once
// The state every pipeline shares: status, the cancellation request, whether a task failed, and the
// errors of the failing tasks. Pipelines are held by std::shared_ptr (a run keeps its pipeline alive).
// Driven from the main thread; Cancel may come from any thread.

#include <atomic>
#include <exception>
#include <memory>
#include <vector>

#include "host/pipeline/IPipeline.h"
#include "platform/lang/Exceptions.h"

namespace host {

class PipelineBase : public IExecutablePipeline, public std::enable_shared_from_this<PipelineBase> {
  public:
    PipelineStatus Status() const override { return status_; }
    bool IsCompleted() const override;
    bool IsCancellationRequested() const override { return cancellationRequested_; }
    bool HasFailedTasks() const override { return hasFailedTasks_; }
    void RegisterException(std::exception_ptr error) override;
    void Cancel() override { cancellationRequested_ = true; }
    /// A new aggregate of the registered errors, in the order they were registered.
    lang::AggregateException Exceptions() const { return lang::AggregateException(exceptions_); }

    /// Log category of the pipelines and the executor.
    static constexpr const char* LogCategory = "Pipeline";

  protected:
    void SetStatus(PipelineStatus status) { status_ = status; }
    void MarkFailedTask() { hasFailedTasks_ = true; }

  private:
    friend class PipelineExecutor;

    std::vector<std::exception_ptr> exceptions_;
    PipelineStatus status_ = PipelineStatus::None;
    std::atomic<bool> cancellationRequested_{false};
    bool hasFailedTasks_ = false;
};

}  // namespace host

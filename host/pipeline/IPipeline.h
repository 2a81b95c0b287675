#pragma once
// A pipeline as its tasks and its runner see it. IPipeline<> is the untyped view; IPipeline<T> adds the
// shared context; IExecutablePipeline can be run.

#include <exception>
#include <memory>

#include "host/pipeline/PipelineStatus.h"
#include "platform/lang/Task.h"

namespace host {

/// Marker of pipeline context objects.
class IPipelineContext {
  public:
    virtual ~IPipelineContext() = default;
};

/// The empty context.
class NullPipelineContext final : public IPipelineContext {};

template <class T = void>
class IPipeline;

template <>
class IPipeline<void> {
  public:
    virtual ~IPipeline() = default;
    virtual PipelineStatus Status() const = 0;
    /// Succeeded, Failed or Canceled.
    virtual bool IsCompleted() const = 0;
    virtual bool IsCancellationRequested() const = 0;
    virtual bool HasFailedTasks() const = 0;
    /// Keeps the error of a failing task.
    virtual void RegisterException(std::exception_ptr error) = 0;
    /// Takes effect at the next task.
    virtual void Cancel() = 0;
};

template <class T>
class IPipeline : public virtual IPipeline<> {
  public:
    virtual T& Context() = 0;
};

class IExecutablePipeline : public virtual IPipeline<> {
  public:
    /// Runs the pipeline once; the task gives its final status.
    virtual lang::Task<PipelineStatus> ExecuteAsync() = 0;
};

}  // namespace host

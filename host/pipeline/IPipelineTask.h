#pragma once
// One step of a pipeline over a context of type TContext. TPipeline is the view of the pipeline the task
// gets (the untyped IPipeline<> unless a task needs more).

#include "host/pipeline/IPipeline.h"
#include "host/pipeline/PipelineTaskRunCase.h"

namespace host {

template <class TContext, class TPipeline = IPipeline<>>
class IPipelineTask {
  public:
    virtual ~IPipelineTask() = default;
    virtual PipelineTaskRunCase RunCase() const = 0;
    /// What the task reports of its last run.
    virtual PipelineTaskStatus Status() const = 0;
    /// Called for every task before the first one runs.
    virtual void Prepare(TPipeline& pipeline) = 0;
    virtual lang::Task<PipelineTaskStatus> ExecuteAsync(TPipeline& pipeline, TContext& context) = 0;
};

}  // namespace host

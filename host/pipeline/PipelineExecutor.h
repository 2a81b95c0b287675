#pragma once
// The executor of pipelines: each submitted pipeline is marked WaitingToRun and queued; an idle executor
// logs "Executor: Started." and starts the first. When a pipeline's run ends, however it ends, the next one
// is started on the synchronisation context that was current when that pipeline was started (posted there,
// so on the main thread at the next pump); with an empty queue it logs "Executor: Finished." and is idle
// again. Both lines go to the platform log in every build. Hold executors by std::shared_ptr.

#include <deque>
#include <memory>

#include "host/pipeline/IPipelineExecutor.h"

namespace host {

class PipelineExecutor final : public IPipelineExecutor,
                               public std::enable_shared_from_this<PipelineExecutor> {
  public:
    /// The process's executor, made on first use.
    static const std::shared_ptr<PipelineExecutor>& Instance();

    bool IsRunning() const override { return isRunning_; }
    void Add(std::shared_ptr<PipelineBase> pipeline) override;

  private:
    void StartNext();

    std::deque<std::shared_ptr<PipelineBase>> pipelines_;
    bool isRunning_ = false;
};

}  // namespace host

#pragma once
// Runs submitted pipelines one at a time, in submission order.

#include <memory>

namespace host {

class PipelineBase;

class IPipelineExecutor {
  public:
    virtual ~IPipelineExecutor() = default;
    virtual bool IsRunning() const = 0;
    /// A pipeline that is not new throws InvalidOperationException "The pipeline is already added to another
    /// pipeline executor".
    virtual void Add(std::shared_ptr<PipelineBase> pipeline) = 0;
};

}  // namespace host

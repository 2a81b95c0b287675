#pragma once
// Building pipelines:
//
//     auto pipeline = host::PipelineBuilder<>::Create<Download>().AddTask(fetch).AddTask(unpack).Build();
//     lang::Task<host::PipelineStatus> done = pipeline->ExecuteAsync();
//
// The builder keeps one task queue and hands that very queue to every pipeline it builds, so two
// pipelines built from one builder share and consume it.

#include <deque>
#include <memory>

#include "host/pipeline/Pipeline.h"
#include "host/pipeline/PipelineExecutor.h"

namespace host {

template <class T = void>
class PipelineBuilder;

template <class T>
class PipelineBuilder {
  public:
    explicit PipelineBuilder(std::shared_ptr<T> context) : context_(std::move(context)) {
        if (!context_) throw lang::ArgumentNullException("context");
    }

    T& Context() { return *context_; }
    PipelineBuilder& SetExecutor(std::shared_ptr<IPipelineExecutor> executor) {
        executor_ = std::move(executor);
        return *this;
    }
    PipelineBuilder& AddTask(std::shared_ptr<IPipelineTask<T>> task) {
        if (!task) throw lang::ArgumentNullException("task");
        tasks_->push_back(std::move(task));
        return *this;
    }
    std::shared_ptr<Pipeline<T>> Build() { return std::make_shared<Pipeline<T>>(context_, tasks_); }
    /// Builds, then submits to the builder's executor (PipelineExecutor::Instance() when none was set).
    std::shared_ptr<Pipeline<T>> BuildAndSubmit() {
        std::shared_ptr<Pipeline<T>> pipeline = Build();
        (executor_ ? executor_ : std::static_pointer_cast<IPipelineExecutor>(PipelineExecutor::Instance()))
            ->Add(pipeline);
        return pipeline;
    }

  private:
    std::shared_ptr<typename Pipeline<T>::TaskQueue> tasks_ =
        std::make_shared<typename Pipeline<T>::TaskQueue>();
    std::shared_ptr<T> context_;
    std::shared_ptr<IPipelineExecutor> executor_;
};

/// The entry points.
template <>
class PipelineBuilder<void> {
  public:
    /// Over a new NullPipelineContext.
    static PipelineBuilder<NullPipelineContext> Create() {
        return PipelineBuilder<NullPipelineContext>(std::make_shared<NullPipelineContext>());
    }
    /// Over a new T made by its parameterless constructor.
    template <class T>
    static PipelineBuilder<T> Create() {
        return PipelineBuilder<T>(std::make_shared<T>());
    }
    template <class T>
    static PipelineBuilder<T> Create(std::shared_ptr<T> context) {
        return PipelineBuilder<T>(std::move(context));
    }
};

}  // namespace host

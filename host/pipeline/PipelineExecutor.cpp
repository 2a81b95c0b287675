#include "host/pipeline/PipelineExecutor.h"

#include "host/pipeline/PipelineBase.h"
#include "platform/lang/Log.h"
#include "platform/lang/SynchronizationContext.h"

namespace host {

const std::shared_ptr<PipelineExecutor>& PipelineExecutor::Instance() {
    static const std::shared_ptr<PipelineExecutor> instance = std::make_shared<PipelineExecutor>();
    return instance;
}

void PipelineExecutor::Add(std::shared_ptr<PipelineBase> pipeline) {
    if (!pipeline) throw lang::ArgumentNullException("pipeline");
    if (pipeline->Status() != PipelineStatus::None)
        throw lang::InvalidOperationException("The pipeline is already added to another pipeline executor");
    pipeline->SetStatus(PipelineStatus::WaitingToRun);
    pipelines_.push_back(std::move(pipeline));
    if (!isRunning_) {
        lang::Log::Info(PipelineBase::LogCategory, "Executor: Started.");
        isRunning_ = true;
        StartNext();
    }
}

void PipelineExecutor::StartNext() {
    if (pipelines_.empty()) {
        lang::Log::Info(PipelineBase::LogCategory, "Executor: Finished.");
        isRunning_ = false;
        return;
    }
    std::shared_ptr<PipelineBase> next = std::move(pipelines_.front());
    pipelines_.pop_front();
    lang::SynchronizationContext* context = lang::SynchronizationContext::Current();
    lang::Task<PipelineStatus> run = next->ExecuteAsync();
    auto startNext = [self = shared_from_this(), next](const lang::Task<PipelineStatus>&) {
        self->StartNext();
    };
    if (context)
        run.ContinueWith(startNext, *context);
    else
        run.ContinueWith(startNext);
}

}  // namespace host

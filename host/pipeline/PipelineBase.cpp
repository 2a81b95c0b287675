#include "host/pipeline/PipelineBase.h"

#include "host/pipeline/PipelineTaskRunCase.h"
#include "platform/lang/Type.h"

namespace host {

bool PipelineBase::IsCompleted() const {
    return status_ == PipelineStatus::Succeeded || status_ == PipelineStatus::Failed ||
           status_ == PipelineStatus::Canceled;
}

void PipelineBase::RegisterException(std::exception_ptr error) {
    if (error) exceptions_.push_back(std::move(error));
}

void DescribeType(lang::TypeBuilder<PipelineStatus>& t) {
    using S = PipelineStatus;
    t.Named("Modules.Brakken.Pipeline.PipelineStatus")
        .Value("None", S::None)
        .Value("WaitingToRun", S::WaitingToRun)
        .Value("Running", S::Running)
        .Value("Succeeded", S::Succeeded)
        .Value("Failed", S::Failed)
        .Value("Canceled", S::Canceled);
}

void DescribeType(lang::TypeBuilder<PipelineTaskStatus>& t) {
    using S = PipelineTaskStatus;
    t.Named("Modules.Brakken.Pipeline.PipelineTaskStatus")
        .Value("None", S::None)
        .Value("Succeeded", S::Succeeded)
        .Value("Failed", S::Failed)
        .Value("Canceled", S::Canceled);
}

void DescribeType(lang::TypeBuilder<PipelineTaskRunCase>& t) {
    using R = PipelineTaskRunCase;
    t.Named("Modules.Brakken.Pipeline.PipelineTaskRunCase")
        .Flags()
        .Value("None", R::None)
        .Value("OnSuccess", R::OnSuccess)
        .Value("OnFailure", R::OnFailure)
        .Value("OnCancel", R::OnCancel)
        .Value("Always", R::Always);
}

}  // namespace host

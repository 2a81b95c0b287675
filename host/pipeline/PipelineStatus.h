#pragma once
// Where a pipeline stands, and what one of its tasks came to.

#include <cstdint>

namespace lang {
template <class T>
class TypeBuilder;
}

namespace host {

enum class PipelineStatus : int32_t {
    None = 0,
    WaitingToRun = 1,
    Running = 2,
    Succeeded = 3,
    Failed = 4,
    Canceled = 5
};

/// None: the task was not run.
enum class PipelineTaskStatus : int32_t { None = 0, Succeeded = 1, Failed = 2, Canceled = 3 };

void DescribeType(lang::TypeBuilder<PipelineStatus>& t);
void DescribeType(lang::TypeBuilder<PipelineTaskStatus>& t);

}  // namespace host

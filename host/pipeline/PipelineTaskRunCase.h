#pragma once
// When a pipeline task runs. A task runs while nothing failed and nothing was cancelled; after a failure only
// with OnFailure, after a cancellation only with OnCancel (both, as Always has, when both happened).
// OnSuccess is never consulted.

#include <cstdint>

namespace lang {
template <class T>
class TypeBuilder;
}

namespace host {

enum class PipelineTaskRunCase : uint32_t {
    None = 0,
    OnSuccess = 1,  ///< documents the default; has no effect
    OnFailure = 2,  ///< also runs after an earlier task failed
    OnCancel = 4,   ///< also runs after Cancel
    Always = 7,
};

constexpr bool HasRunCase(PipelineTaskRunCase set, PipelineTaskRunCase flag) {
    return (static_cast<uint32_t>(set) & static_cast<uint32_t>(flag)) != 0;
}
constexpr PipelineTaskRunCase operator|(PipelineTaskRunCase a, PipelineTaskRunCase b) {
    return static_cast<PipelineTaskRunCase>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}

void DescribeType(lang::TypeBuilder<PipelineTaskRunCase>& t);

}  // namespace host

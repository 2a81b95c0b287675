#include "host/assertions/AssertionException.h"

#include <execinfo.h>

#include "host/assertions/ExceptionExtensions.h"

namespace host {
namespace {

constexpr int kMaxFrames = 64;

}  // namespace

// Hidden: the frame that records the stack is not part of it.
HOST_HIDDEN_FROM_STACK_TRACE AssertionException::AssertionException(const std::string& message)
    : lang::Exception(message) {
    void* frames[kMaxFrames];
    const int count = backtrace(frames, kMaxFrames);
    // Frames of the capture itself (a sanitizer's wrapper of backtrace) come before this one; they are no
    // part of the caller's stack.
    int first = 0;
    while (first < count && !ExceptionExtensions::IsHiddenFrame(frames[first])) ++first;
    if (first == count) first = 0;
    frames_.assign(frames + first, frames + count);
}

const std::string& AssertionException::StackTrace() const {
    if (!stackTrace_) stackTrace_ = ExceptionExtensions::GetStackTraceWithoutHiddenMethods(*this);
    return *stackTrace_;
}

}  // namespace host

#pragma once
// What a failed host::Assert throws. It records the call stack where it is made; StackTrace renders it
// without the frames of functions marked hidden (see ExceptionExtensions), so a failed assertion's trace
// starts at the code that called Assert.

#include <optional>
#include <string>
#include <vector>

#include "platform/lang/Exceptions.h"

namespace host {

class AssertionException : public lang::Exception {
  public:
    explicit AssertionException(const std::string& message);

    /// ExceptionExtensions::GetStackTraceWithoutHiddenMethods of this exception, computed on first request
    /// and then kept.
    const std::string& StackTrace() const;
    /// The return addresses recorded when the exception was made, innermost first.
    const std::vector<void*>& Frames() const { return frames_; }
    const char* TypeName() const override { return "AssertionException"; }

  private:
    std::vector<void*> frames_;
    mutable std::optional<std::string> stackTrace_;
};

}  // namespace host

#pragma once
// What a failed Assert throws. It records the call stack where it was made; StackTrace renders it from the
// caller of the Assert operation on (the assertion's own frames are left out), one frame per line.
// Function names appear where the program exports its symbols; other frames show as addresses.

#include <optional>
#include <string>
#include <vector>

#include "platform/lang/Exceptions.h"

namespace framework {

class AssertionException : public lang::Exception {
public:
    /// Keeps the whole stack.
    explicit AssertionException(const std::string& message);
    /// Keeps the stack from the frame that `caller` (a return address) belongs to; the whole stack when no
    /// frame does.
    AssertionException(const std::string& message, const void* caller);

    /// Computed on first request, then kept.
    const std::string& StackTrace() const;
    const char* TypeName() const override { return "AssertionException"; }

private:
    std::vector<void*> frames_;
    mutable std::optional<std::string> stacktrace_;
};

}  // namespace framework

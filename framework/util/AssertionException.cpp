/*
 * Records the call stack of a failed assertion as bare addresses and renders it to text later.
 * Construction captures and trims the frames, while symbol lookup waits until StackTrace is first
 * called. That text is then cached, so later calls return the same string.
 */
#include "framework/util/AssertionException.h"

#include <cstdio>
#include <dlfcn.h>
#include <execinfo.h>

#include "framework/util/TypeNames.h"

namespace framework {
namespace {

constexpr int kMaxFrames = 64;

/// One frame as its own line: "at function +0xoffset", or the address alone.
std::string RenderFrame(void* address) {
    char buffer[64];
    Dl_info info{};
    if (dladdr(address, &info) && info.dli_sname) {
        // The offset counts from the start of the symbol found: address 0x1040 in a function at
        // 0x1000 gives +0x40.
        std::snprintf(buffer, sizeof buffer, "+0x%zx", static_cast<size_t>(static_cast<char*>(address) -
                                                                           static_cast<char*>(info.dli_saddr)));
        return "at " + DemangledName(info.dli_sname) + " " + buffer;
    }
    std::snprintf(buffer, sizeof buffer, "at %p", address);
    return buffer;
}

}  // namespace

AssertionException::AssertionException(const std::string& message) : AssertionException(message, nullptr) {}

AssertionException::AssertionException(const std::string& message, const void* caller) : lang::Exception(message) {
    void* frames[kMaxFrames];
    int count = backtrace(frames, kMaxFrames);
    int first = 0;
    // Frames before the caller are dropped; a null caller, or one not among the captured frames,
    // leaves first at 0 and keeps them all.
    for (int i = 0; caller && i < count; ++i) {
        if (frames[i] == caller) {
            first = i;
            break;
        }
    }
    frames_.assign(frames + first, frames + count);
}

const std::string& AssertionException::StackTrace() const {
    if (!stacktrace_) {
        std::string text;
        for (void* frame : frames_) text += RenderFrame(frame) + "\n";
        stacktrace_ = std::move(text);
    }
    return *stacktrace_;
}

}  // namespace framework

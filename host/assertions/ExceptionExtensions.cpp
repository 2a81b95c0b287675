#include "host/assertions/ExceptionExtensions.h"

#include <dlfcn.h>

#include <cstdio>

#include "host/TypeNameHelper.h"
#include "host/assertions/AssertionException.h"

// The linker marks the bounds of the section that HOST_HIDDEN_FROM_STACK_TRACE puts code in.
extern "C" const char __start_host_hidden_frames[];
extern "C" const char __stop_host_hidden_frames[];

namespace host {
namespace {

std::string RenderFrame(void* address) {
    char buffer[64];
    Dl_info info{};
    if (dladdr(address, &info) && info.dli_sname) {
        std::snprintf(buffer, sizeof buffer, "+0x%zx",
                      static_cast<size_t>(static_cast<char*>(address) - static_cast<char*>(info.dli_saddr)));
        return "at " + TypeNameHelper::GetCppName(info.dli_sname) + " " + buffer;
    }
    std::snprintf(buffer, sizeof buffer, "at %p", address);
    return buffer;
}

}  // namespace

bool ExceptionExtensions::IsHiddenFrame(const void* returnAddress) {
    // The return address follows the call; one byte back is inside the calling function, even when the call
    // is that function's last instruction.
    const char* inside = static_cast<const char*>(returnAddress) - 1;
    return inside >= __start_host_hidden_frames && inside < __stop_host_hidden_frames;
}

std::string ExceptionExtensions::GetStackTraceWithoutHiddenMethods(const AssertionException& exception) {
    std::string text;
    for (void* frame : exception.Frames())
        if (!IsHiddenFrame(frame)) text += RenderFrame(frame) + "\n";
    return text;
}

}  // namespace host

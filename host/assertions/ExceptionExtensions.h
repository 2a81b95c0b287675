#pragma once
// Stack traces that leave out the frames of functions marked hidden. A function is marked by putting
// HOST_HIDDEN_FROM_STACK_TRACE before its declaration or definition: the mark places its code in a section of
// its own, so a frame is hidden when its return address falls inside that section. Marked functions are never
// inlined (an inlined body would carry no mark). Helpers that only check and throw are marked, so a trace
// starts at the code that called them.
//
//     HOST_HIDDEN_FROM_STACK_TRACE void CheckReady(bool ready) { HOST_ASSERT(IsTrue(ready, "not ready")); }

#include <string>

#define HOST_HIDDEN_FROM_STACK_TRACE [[gnu::noinline, gnu::section("host_hidden_frames")]]

namespace host {

class AssertionException;

class ExceptionExtensions {
  public:
    /// The frames `exception` recorded when it was made, the hidden ones left out, each rendered on its own
    /// line and followed by a line feed: "at function +0xoffset" where the program exports the function's
    /// symbol, otherwise "at 0xaddress".
    static std::string GetStackTraceWithoutHiddenMethods(const AssertionException& exception);
    /// True when `returnAddress` (a frame's return address) lies in a function marked hidden.
    static bool IsHiddenFrame(const void* returnAddress);
};

}  // namespace host

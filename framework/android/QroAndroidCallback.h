#pragma once
// A callback delivered by the Java library, with its delay: a negative delay (or NaN) runs it at once on
// the delivering thread; a delay of 0 or more posts it through the Scheduler, so it runs on the main thread
// once that much unscaled time has passed, at the earliest in the scheduler's next update.
#include <functional>
#include <string>

#include "framework/scheduling/SchedulerTarget.h"
#include "platform/android/JavaValue.h"

namespace framework {

class QroAndroidCallback {
  public:
    /// Runs the wrapped action with the delivered arguments; throws lang::ArgumentException or
    /// lang::InvalidCastException when they do not fit its parameters.
    using Invoker = std::function<void(const android::JavaArgs& args)>;

    /// `target` owns the posted calls (the scheduler drops them once it is gone).
    void Setup(Invoker callback, float t, SchedulerTarget target);
    bool HasCallback() const { return static_cast<bool>(proxyCallback_); }
    float Time() const { return time_; }
    /// See the file comment. Without an action nothing happens. When a posted call finds no scheduler
    /// (none was made, or it went), the call is logged and dropped, as one cannot be made off the main
    /// thread.
    void DynamicInvoke(android::JavaArgs args) const;

    static constexpr const char* LogCategory = "QroAndroidCallback";

  private:
    Invoker proxyCallback_;
    float time_ = -1.0f;
    SchedulerTarget target_;
};

}  // namespace framework

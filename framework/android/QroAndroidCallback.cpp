/*
 * Decides for each delivery whether the action runs inside the delivering call or is handed to the
 * scheduler. Setup stores action, delay and target without a lock, so it has to finish before
 * another thread can deliver.
 */
#include "framework/android/QroAndroidCallback.h"

#include <cmath>
#include <memory>
#include <utility>

#include "framework/android/ThreadDispatcher.h"
#include "framework/scheduling/Scheduler.h"
#include "platform/lang/Log.h"

namespace framework {

void QroAndroidCallback::Setup(Invoker callback, float t, SchedulerTarget target) {
    proxyCallback_ = std::move(callback);
    time_ = t;
    target_ = std::move(target);
}

void QroAndroidCallback::DynamicInvoke(android::JavaArgs args) const {
    if (!proxyCallback_) return;
    // NaN fails every comparison, so the test for a negative delay alone would let it through to
    // the scheduler.
    if (time_ < 0.0f || std::isnan(time_)) {
        proxyCallback_(args);
        return;
    }
    // Instance() may create a scheduler, which only the main thread may do.
    std::shared_ptr<IScheduler> scheduler = ThreadDispatcher::IsMainThread(std::this_thread::get_id())
                                                ? Scheduler::Instance()
                                                : Scheduler::InstanceIfExist();
    if (!scheduler) {
        lang::Log::Error(LogCategory,
                         "No scheduler to run a delayed Java callback on; the callback is dropped.");
        return;
    }
    // The posted task owns copies of action and arguments, so it does not depend on this object
    // outliving the delay.
    Invoker callback = proxyCallback_;
    scheduler->CallMethodWithDelay(
        target_, SchedulerTask::Method([callback, args = std::move(args)] { callback(args); }), time_, true);
}

}  // namespace framework

/*
 * Builds two waits on lang::Delay that treat its failures differently, and finds the
 * synchronization context that PostToOnMainThread posts to.
 */
#include "framework/network/TaskExtensions.h"

#include "framework/network/InternetReachability.h"
#include "platform/lang/Exceptions.h"
#include "platform/lang/Log.h"
#include "platform/lang/TaskDelay.h"

namespace framework::http {

lang::Task<void> TaskExtensions::DelayWithoutException(int32_t milliseconds,
                                                       lang::CancellationToken cancellation) {
    if (cancellation.IsCancellationRequested()) co_return;
    try {
        co_await lang::Delay(milliseconds, cancellation);
    } catch (...) {
        // Waiting less is all that can go wrong here; the caller carries on either way.
    }
}

lang::Task<void> TaskExtensions::WaitForInternetReachableAsync(lang::CancellationToken cancellation) {
    // The flag is read before the first delay, so a reachable network costs no wait. With a poll
    // of 1000 ms, a network back after 300 ms is noticed at about 1000. Nothing is caught here, so
    // a cancelled delay ends the loop.
    while (!InternetReachability::IsReachable())
        co_await lang::Delay(ReachabilityPollMilliseconds, cancellation);
}

lang::SynchronizationContext& TaskExtensions::RequireContext() {
    lang::SynchronizationContext* context = lang::SynchronizationContext::Current();
    if (!context) {
        lang::Log::Error("Http", NoContextMessage);
        throw lang::InvalidOperationException(NoContextMessage);
    }
    return *context;
}

}  // namespace framework::http

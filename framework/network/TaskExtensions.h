#pragma once
// Small task helpers of the HTTP layer: a delay that never fails, a wait for network reachability, and
// posting a call to the current synchronization context.

#include <cstdint>
#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

#include "platform/lang/CancellationToken.h"
#include "platform/lang/SynchronizationContext.h"
#include "platform/lang/Task.h"

namespace framework::http {

namespace detail {
template <class T>
struct IsStdFunction : std::false_type {};
template <class Signature>
struct IsStdFunction<std::function<Signature>> : std::true_type {};
}  // namespace detail

class TaskExtensions {
  public:
    /// Message logged, and thrown, when posting finds no synchronization context.
    static constexpr const char* NoContextMessage = "Current SynchronizationContext is null.";
    /// How often the reachability wait looks at the flag again.
    static constexpr int32_t ReachabilityPollMilliseconds = 1000;

    /// A lang::Delay that completes normally also when cancelled (at once) or failing.
    static lang::Task<void> DelayWithoutException(int32_t milliseconds, lang::CancellationToken cancellation);
    /// Completes once InternetReachability reports the network reachable, looking again every
    /// ReachabilityPollMilliseconds; ends canceled when `cancellation` fires first.
    static lang::Task<void> WaitForInternetReachableAsync(lang::CancellationToken cancellation);
    /// Posts `action(arguments...)` to the calling thread's synchronization context (the main thread's, on
    /// the main thread), the arguments copied now. An empty std::function or null pointer does nothing. With
    /// no context, logs NoContextMessage and throws InvalidOperationException with it.
    template <class Action, class... Arguments>
    requires(sizeof...(Arguments) >= 1 &&
             sizeof...(Arguments) <= 2) static void PostToOnMainThread(Action action, Arguments... arguments);

  private:
    static lang::SynchronizationContext& RequireContext();
};

template <class Action, class... Arguments>
requires(sizeof...(Arguments) >= 1 &&
         sizeof...(Arguments) <= 2) void TaskExtensions::PostToOnMainThread(Action action,
                                                                            Arguments... arguments) {
    if constexpr (std::is_pointer_v<Action> || detail::IsStdFunction<Action>::value) {
        if (!action) return;
    }
    RequireContext().Post(
        [action = std::move(action), captured = std::make_tuple(std::move(arguments)...)]() mutable {
            std::apply(action, captured);
        });
}

}  // namespace framework::http

/*
 * Samples the reachability on a timer and raises one process-wide event when a sample differs from
 * the stored state. A change that reverts between two samples goes unnoticed.
 */
#include "legacy_ui/util/QroInternetReachabilityManager.h"

#include "platform/engine/device/Application.h"
#include "platform/engine/time/Time.h"
#include "platform/lang/Type.h"

namespace legacy_ui {

lang::Event<engine::NetworkReachability>& QroInternetReachabilityManager::OnInternetReachabilityChanged() {
    static lang::Event<engine::NetworkReachability> event;
    return event;
}

void QroInternetReachabilityManager::OnCreate() {
    SingletonComponent::OnCreate();
    internetReachability_ = engine::Application::InternetReachability();
    // Raised directly: SetInternetReachability would stay silent here, as the value has just been
    // stored.
    OnInternetReachabilityChanged().Raise(internetReachability_);
}

void QroInternetReachabilityManager::Update() {
    currentReachablilityCheckDuration_ += static_cast<double>(engine::Time::UnscaledDeltaTime());
    if (currentReachablilityCheckDuration_ < static_cast<double>(secondsForCheckReachability)) return;
    // Time beyond the interval is dropped, not carried over, so a long frame causes one poll and
    // not several. An interval of zero or less polls on every update.
    currentReachablilityCheckDuration_ = 0.0;
    SetInternetReachability(engine::Application::InternetReachability());
}

void QroInternetReachabilityManager::SetInternetReachability(engine::NetworkReachability value) {
    if (value == internetReachability_) return;
    internetReachability_ = value;
    OnInternetReachabilityChanged().Raise(value);
}

void DescribeType(lang::TypeBuilder<QroInternetReachabilityManager>& t) {
    t.Named("LegacyUI.QroInternetReachabilityManager")
        .Base<engine::Behaviour>()
        .Field("secondsForCheckReachability", &QroInternetReachabilityManager::secondsForCheckReachability);
}

}  // namespace legacy_ui

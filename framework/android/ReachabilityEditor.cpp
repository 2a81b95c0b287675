/*
 * Turns the engine's polled reachability value into status reports. The back-end's constructor
 * starts the handler's poll; a value that differs from the last one seen goes back to the
 * back-end, which maps it and calls the stored setter. GetNetworkStatus bypasses the poll and asks
 * the engine directly.
 */
#include "framework/android/ReachabilityEditor.h"

#include "platform/engine/device/Application.h"
#include "platform/lang/TaskDelay.h"

namespace framework {

// ============================================================================================ handler

ReachabilityEditorHandler::~ReachabilityEditorHandler() {
    StopChecking();
}

void ReachabilityEditorHandler::Initialize(ReachabilityEditor& reachability) {
    // Cancels an earlier poll, so a second Initialize does not leave two loops running for one
    // handler.
    StopChecking();
    reachability_ = &reachability;
    // Taken before the poll starts, so the value present at construction counts as seen and is not
    // reported as a change.
    applicationNetworkReachability_ = engine::Application::InternetReachability();
    cancellationTokenSource_ = std::make_unique<lang::CancellationTokenSource>();
    Poll(*this, cancellationTokenSource_->Token());
}

void ReachabilityEditorHandler::StopChecking() {
    // Resetting the source alone would not end the loop: the coroutine holds its own token and
    // stops only once cancellation is requested.
    if (cancellationTokenSource_) cancellationTokenSource_->Cancel();
    cancellationTokenSource_.reset();
}

void ReachabilityEditorHandler::SetApplicationNetworkReachability(engine::NetworkReachability value) {
    if (value == applicationNetworkReachability_) return;
    // Stored before it is reported, so a setter that reads the handler back sees the new value.
    applicationNetworkReachability_ = value;
    if (reachability_) reachability_->InternetReachabilityChanged(value);
}

lang::Task<void> ReachabilityEditorHandler::Poll(ReachabilityEditorHandler& handler,
                                                 lang::CancellationToken cancellation) {
    // The delay is in milliseconds: 1.0f seconds * 1000.0f gives 1000.
    constexpr int32_t Period = static_cast<int32_t>(NetworkReachabilityCheckFrequency * 1000.0f);
    while (!cancellation.IsCancellationRequested()) {
        handler.SetApplicationNetworkReachability(engine::Application::InternetReachability());
        try {
            co_await lang::Delay(Period, cancellation);
        } catch (...) {
            co_return;  // stopped: the handler may be gone, touch nothing
        }
    }
}

// ============================================================================================ back-end

const std::map<engine::NetworkReachability, NetworkStatus>& ReachabilityEditor::NetworkStatusByType() {
    static const std::map<engine::NetworkReachability, NetworkStatus> map = {
        {engine::NetworkReachability::NotReachable, NetworkStatus::NotReachable},
        {engine::NetworkReachability::ReachableViaCarrierDataNetwork, NetworkStatus::ReachableViaWwan},
        {engine::NetworkReachability::ReachableViaLocalAreaNetwork, NetworkStatus::ReachableViaWiFi},
    };
    return map;
}

ReachabilityEditor::ReachabilityEditor(Setter networkStatusSetter)
    : Reachability(std::move(networkStatusSetter)) {
    handler_.Initialize(*this);
}

NetworkStatus ReachabilityEditor::GetNetworkStatus() {
    return NetworkStatusByType().at(engine::Application::InternetReachability());
}

void ReachabilityEditor::InternetReachabilityChanged(engine::NetworkReachability internetReachability) {
    // A value that is not in the map is reported as NotReachable instead of throwing.
    auto it = NetworkStatusByType().find(internetReachability);
    ReportStatus(it == NetworkStatusByType().end() ? NetworkStatus::NotReachable : it->second);
}

}  // namespace framework

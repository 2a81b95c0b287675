/*
 * Creates the shared handler on first use and connects it to the Java reachability listener. Later
 * changes arrive through the setter lambda in SetNetworkStatus, which filters out repeats before
 * raising the event.
 */
#include "framework/android/ReachabilityHandler.h"

#include <memory>
#include <mutex>

#include "framework/android/ReachabilityAndroid.h"
#include "framework/util/StaticState.h"

namespace framework {

namespace {

std::mutex instanceMutex;
std::shared_ptr<ReachabilityHandler>& Stored() {
    static std::shared_ptr<ReachabilityHandler> instance;
    return instance;
}

}  // namespace

ReachabilityHandler& ReachabilityHandler::Instance() {
    std::lock_guard lock(instanceMutex);
    if (!Stored()) {
        StaticState::Register(&ReachabilityHandler::ResetStatics);
        std::shared_ptr<ReachabilityHandler> handler(new ReachabilityHandler());
        // The stored setter can outlive the handler after ResetStatics; with a weak pointer a late
        // report then finds nothing and is dropped.
        std::weak_ptr<ReachabilityHandler> weak = handler;
        // The back-end lives on through the Java listener and the stored setter.
        ReachabilityAndroid backEnd([weak](NetworkStatus status) {
            if (auto h = weak.lock()) h->SetNetworkStatus(status);
        });
        // Written directly, so the initial status raises no event.
        handler->networkStatus_ = static_cast<int32_t>(backEnd.GetNetworkStatus());
        Stored() = std::move(handler);
    }
    return *Stored();
}

void ReachabilityHandler::SetNetworkStatus(NetworkStatus status) {
    auto value = static_cast<int32_t>(status);
    // The exchange returns the previous value, so of two threads bringing the same new status only
    // one raises the event.
    if (networkStatus_.exchange(value) == value) return;
    changed_.Raise(status);
}

void ReachabilityHandler::ResetStatics() {
    std::lock_guard lock(instanceMutex);
    Stored().reset();
}

}  // namespace framework

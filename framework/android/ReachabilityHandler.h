#pragma once
// The device's current network status and its change event. The status is exchanged atomically: it is
// read on the main thread and written by the Java thread, and an equal status raises nothing. The event is
// raised on the thread that reports the change (the Java thread on the device).
#include <atomic>
#include <cstdint>

#include "framework/android/NetworkStatus.h"
#include "platform/lang/Event.h"

namespace framework {

class ReachabilityHandler {
  public:
    /// The one handler; the first call (main thread) registers the Java listener and reads the status.
    static ReachabilityHandler& Instance();

    NetworkStatus GetNetworkStatus() const { return static_cast<NetworkStatus>(networkStatus_.load()); }
    /// Stores `status`; a different one then raises NetworkReachabilityStatusChanged.
    void SetNetworkStatus(NetworkStatus status);
    lang::Event<NetworkStatus>& NetworkReachabilityStatusChanged() { return changed_; }

  private:
    ReachabilityHandler() = default;
    static void ResetStatics();

    std::atomic<int32_t> networkStatus_{0};
    lang::Event<NetworkStatus> changed_;
};

}  // namespace framework

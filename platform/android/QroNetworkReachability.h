#pragma once
// The makers' reachability class "com.kendral.QroNetworkReachability.QroNetworkReachability" as this
// desktop's device has it. The status comes from the machine's network interfaces: 0 (not reachable)
// when none but loopback is up, 2 (local network) when any other is; this device never reports 1
// (mobile data) on its own. The Java side's listener, a proxy registered by
// "QroNetworkReachabilityInit", is called with `OnCallback(int)` on the Java thread whenever the status
// changes; while one is registered the machine's links are watched, so a cable pulled or a network
// joined is reported at once.
//
// Tests replace the machine's interfaces with a list of their own, or pin the status to any value.

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/android/JavaValue.h"
#include "platform/android/NetworkInterface.h"

namespace android {

class JavaRuntime;
class NetworkInterfaceWatcher;

class QroNetworkReachability {
  public:
    static constexpr std::string_view ClassName = "com.kendral.QroNetworkReachability.QroNetworkReachability";
    static constexpr int32_t NotReachable = 0;
    static constexpr int32_t ReachableViaWwan = 1;
    static constexpr int32_t ReachableViaWiFi = 2;
    static constexpr const char* LogCategory = "QroNetworkReachability";

    /// Defines the Java class in `runtime`, which must outlive this object, and takes the first status.
    explicit QroNetworkReachability(JavaRuntime& runtime);
    ~QroNetworkReachability();
    QroNetworkReachability(const QroNetworkReachability&) = delete;
    QroNetworkReachability& operator=(const QroNetworkReachability&) = delete;

    /// NotReachable unless an interface other than loopback is up, then ReachableViaWiFi.
    static int32_t StatusOf(const std::vector<NetworkInterface>& interfaces);
    /// The machine's interfaces now; none (logged) when they cannot be read.
    static std::vector<NetworkInterface> MachineInterfaces();

    /// The status now. Reading it also reports a change nobody reported yet.
    int32_t Status();
    bool HasListener() const;
    /// Uses `interfaces` in place of the machine's until UseMachineInterfaces; a changed status is
    /// reported to the listener.
    void SetInterfaces(std::vector<NetworkInterface> interfaces);
    void UseMachineInterfaces();
    /// Pins the status to `status` (any int, even outside 0 to 2) until cleared with no value; a changed
    /// status is reported to the listener.
    void SetStatusOverride(std::optional<int32_t> status);
    /// Whether the machine's links are being watched for changes.
    bool IsWatchingMachine() const;

  private:
    /// Takes the status now and posts it to the listener when it differs from the last one taken.
    int32_t Refresh();
    void UpdateWatcher();

    JavaRuntime& runtime_;
    std::mutex refreshMutex_;  ///< one Refresh at a time, so reports reach the Java thread in order
    mutable std::mutex mutex_;
    std::optional<std::vector<NetworkInterface>> scriptedInterfaces_;
    std::optional<int32_t> statusOverride_;
    int32_t lastStatus_ = NotReachable;
    JavaProxyRef listener_;
    mutable std::mutex watcherMutex_;  ///< guards watcher_; never taken by the watcher's thread
    std::unique_ptr<NetworkInterfaceWatcher> watcher_;
};

}  // namespace android

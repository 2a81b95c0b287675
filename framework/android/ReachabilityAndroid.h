#pragma once
// The network status from the makers' Java reachability class: read on demand, and every change reported by
// the Java listener (on the Java thread) to the setter the last constructed back-end was given.
#include <cstdint>
#include <functional>
#include <string_view>

#include "framework/android/NetworkStatus.h"
#include "platform/lang/Type.h"

namespace framework {

class Reachability {
  public:
    using Setter = std::function<void(NetworkStatus)>;
    virtual ~Reachability() = default;
    virtual NetworkStatus GetNetworkStatus() = 0;

  protected:
    /// Stores `setter` as the one that receives changes (the last constructed back-end wins).
    explicit Reachability(Setter setter);
    /// Passes `status` to the stored setter, if any.
    static void ReportStatus(NetworkStatus status);
};

class ReachabilityAndroid final : public Reachability {
  public:
    static constexpr std::string_view ClassName = "QroNetworkReachability";
    static constexpr std::string_view MethodInit = "QroNetworkReachabilityInit";
    static constexpr std::string_view MethodGetNetworkStatus = "QroNetworkReachabilityNetworkStatus";

    /// Registers the Java listener.
    explicit ReachabilityAndroid(Setter networkStatusSetter);
    NetworkStatus GetNetworkStatus() override;
    /// The Java listener.
    static void NetworkReachabilityChanged(int32_t networkStatus);
};

void DescribeType(lang::TypeBuilder<ReachabilityAndroid>& t);

}  // namespace framework

#pragma once
// The network status without the makers' Java library: the engine's reachability value, polled once a
// second by a ReachabilityEditorHandler; a change is reported through the setter the last constructed
// back-end was given, as the Android back-end's Java listener does. The poll runs on lang::Delay, so the
// frame loop's delay pump drives it (on the main thread). Destroying the back-end stops the poll.
//
//     ReachabilityEditor backEnd([&](NetworkStatus s) { handler.SetNetworkStatus(s); });

#include <map>
#include <memory>

#include "framework/android/ReachabilityAndroid.h"
#include "platform/engine/device/NetworkReachability.h"
#include "platform/lang/CancellationTokenSource.h"
#include "platform/lang/Task.h"

namespace framework {

class ReachabilityEditor;

class ReachabilityEditorHandler {
  public:
    /// Seconds between two looks at the engine's value.
    static constexpr float NetworkReachabilityCheckFrequency = 1.0f;

    ReachabilityEditorHandler() = default;
    ~ReachabilityEditorHandler();
    ReachabilityEditorHandler(const ReachabilityEditorHandler&) = delete;
    ReachabilityEditorHandler& operator=(const ReachabilityEditorHandler&) = delete;

    /// Takes the engine's value as the one seen and starts polling for `reachability`, which must outlive
    /// the poll (StopChecking, or this handler's end).
    void Initialize(ReachabilityEditor& reachability);
    /// Ends the poll at its next wake; it reports nothing more.
    void StopChecking();
    engine::NetworkReachability ApplicationNetworkReachability() const {
        return applicationNetworkReachability_;
    }
    /// A different value is stored and reported (InternetReachabilityChanged); an equal one does nothing.
    void SetApplicationNetworkReachability(engine::NetworkReachability value);

  private:
    static lang::Task<void> Poll(ReachabilityEditorHandler& handler, lang::CancellationToken cancellation);

    ReachabilityEditor* reachability_ = nullptr;
    engine::NetworkReachability applicationNetworkReachability_ = engine::NetworkReachability::NotReachable;
    std::unique_ptr<lang::CancellationTokenSource> cancellationTokenSource_;
};

class ReachabilityEditor final : public Reachability {
  public:
    /// The engine's values and the statuses they report.
    static const std::map<engine::NetworkReachability, NetworkStatus>& NetworkStatusByType();

    /// Stores the setter and starts the poll.
    explicit ReachabilityEditor(Setter networkStatusSetter);
    NetworkStatus GetNetworkStatus() override;
    /// Reports the status of `internetReachability` through the setter.
    void InternetReachabilityChanged(engine::NetworkReachability internetReachability);
    ReachabilityEditorHandler& Handler() { return handler_; }

  private:
    ReachabilityEditorHandler handler_;
};

}  // namespace framework

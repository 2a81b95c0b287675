#pragma once
// Turns what the format controllers observe into the framework's common advertisement events. The service
// is reported by its ServiceName, the format by its ad type text ("banner", "interstitial", "video"; "None"
// for None, no text for a value outside the four), a result by its name. Banner availability checks, load
// requests, load answers and expiries are not forwarded; banner shows, clicks and impressions are. One
// tracker serves a manager's four controllers; it keeps no state and runs on the caller's thread.

#include <cstdint>
#include <optional>
#include <string>

#include "framework/abstractions/AdModule.h"
#include "framework/abstractions/IAdvertisingService.h"

namespace services {

class AdAnalyticsTracker {
  public:
    using AdModule = framework::AdModule;
    using AdActionResultType = framework::AdActionResultType;
    using Service = framework::IAdvertisingService;

    void SendAdRequested(const Service& service, AdModule module, const std::string& adIdentifier) const;
    void SendAdRespond(const Service& service, AdModule module, int32_t delay,
                       AdActionResultType responseResultType, const std::string& errorDescription,
                       const std::string& adIdentifier) const;
    void SendImpressionDataReceive(const Service& service, AdModule module,
                                   const std::string& impressionJsonData, const std::string& adIdentifier,
                                   float revenue) const;
    void SendAdShow(const Service& service, AdModule module, AdActionResultType responseResultType,
                    int32_t delay, const std::string& errorDescription, const std::string& adIdentifier,
                    const std::string& placement) const;
    void SendAdClick(const Service& service, AdModule module, const std::string& adIdentifier,
                     const std::string& placement) const;
    void SendAdExpire(const Service& service, AdModule module, int32_t delay,
                      const std::string& adIdentifier) const;
    void SendAdAvailabilityCheck(const Service& service, AdModule module, bool adAvailabilityStatus,
                                 const std::string& placementName, const std::string& errorDescription) const;

    /// The ad type text of a format; none for a value outside None, Banner, Interstitial and RewardedVideo.
    static std::optional<std::string> AdTypeOf(AdModule module);
};

}  // namespace services

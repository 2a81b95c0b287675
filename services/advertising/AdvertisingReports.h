#pragma once
// Private to the advertising module: the one place where advertising hands its reports to analytics. The
// manager's "video_ads_available" and "video_ads_started" go to the direct analytics reporter (when one is
// enabled); the tracker's common advertisement events go to CommonEvents (of which only the impression
// revenue sends anything) and are written to the debug log as "[Ads report] ..." too, so a developer sees the
// advertisement life cycle.

#include <cstdint>
#include <optional>
#include <string>

namespace services {

struct AdvertisingReports {
    static void VideoAdsAvailable(const std::string& placement, const std::string& adType,
                                  const std::string& result, bool connection);
    static void VideoAdsStarted(const std::string& placement, const std::string& adType,
                                const std::string& result, bool connection);

    // The common advertisement events; `adType` is the tracker's ad type text (none for an unknown format).
    static void SendAdRequest(const std::string& serviceName, const std::optional<std::string>& adType,
                              const std::string& adIdentifier);
    static void SendAdRespond(const std::string& serviceName, const std::optional<std::string>& adType,
                              int32_t delay, const std::string& result, const std::string& errorDescription,
                              const std::string& adIdentifier);
    static void SendImpressionData(const std::string& serviceName, const std::string& impressionJsonData,
                                   const std::string& adIdentifier, float revenue);
    static void SendAdShow(const std::string& serviceName, const std::optional<std::string>& adType,
                           const std::string& result, int32_t delay, const std::string& errorDescription,
                           const std::string& adIdentifier, const std::string& placement);
    static void SendAdClick(const std::string& serviceName, const std::optional<std::string>& adType,
                            const std::string& adIdentifier, const std::string& placement);
    static void SendAdExpire(const std::string& serviceName, const std::optional<std::string>& adType,
                             int32_t delay, const std::string& adIdentifier);
    static void SendAdAvailabilityCheck(const std::string& serviceName,
                                        const std::optional<std::string>& adType, bool adAvailabilityStatus,
                                        const std::string& placementName,
                                        const std::string& errorDescription);
};

}  // namespace services

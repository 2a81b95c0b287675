/*
 * Forwards ad events from its callers to the static AdvertisingReports functions, adding the
 * service's name and turning enum values into text. Each send method stands alone and keeps
 * nothing between calls, so matching a request with its answer and measuring a delay are left to
 * the caller. Where banners are left out, the check comes first and the method returns before the
 * service is asked for its name.
 */
#include "services/advertising/AdAnalyticsTracker.h"

#include "services/advertising/AdvertisingNames.h"
#include "services/advertising/AdvertisingReports.h"

namespace services {

using framework::AdModule;

// The report text need not match the enumerator: RewardedVideo is sent as "video". None gives a
// real text, which is not the same as the empty optional.
std::optional<std::string> AdAnalyticsTracker::AdTypeOf(AdModule module) {
    switch (module) {
        case AdModule::None:
            return "None";
        case AdModule::Banner:
            return "banner";
        case AdModule::Interstitial:
            return "interstitial";
        case AdModule::RewardedVideo:
            return "video";
    }
    // Reached when the enum holds a value that no case lists, for example one cast from an
    // integer; without this return the function would end with no value, which is undefined
    // behaviour.
    return std::nullopt;
}

void AdAnalyticsTracker::SendAdRequested(const Service& service, AdModule module,
                                         const std::string& adIdentifier) const {
    if (module == AdModule::Banner) return;
    AdvertisingReports::SendAdRequest(service.ServiceName(), AdTypeOf(module), adIdentifier);
}

void AdAnalyticsTracker::SendAdRespond(const Service& service, AdModule module, int32_t delay,
                                       AdActionResultType responseResultType,
                                       const std::string& errorDescription,
                                       const std::string& adIdentifier) const {
    // The same filter as for requests, so a banner leaves neither half of the pair in the reports.
    if (module == AdModule::Banner) return;
    AdvertisingReports::SendAdRespond(service.ServiceName(), AdTypeOf(module), delay,
                                      ResultName(responseResultType), errorDescription, adIdentifier);
}

// The format is accepted but left unnamed: the impression report carries no ad type, so there is
// nothing to filter or translate here.
void AdAnalyticsTracker::SendImpressionDataReceive(const Service& service, AdModule,
                                                   const std::string& impressionJsonData,
                                                   const std::string& adIdentifier, float revenue) const {
    AdvertisingReports::SendImpressionData(service.ServiceName(), impressionJsonData, adIdentifier, revenue);
}

void AdAnalyticsTracker::SendAdShow(const Service& service, AdModule module,
                                    AdActionResultType responseResultType, int32_t delay,
                                    const std::string& errorDescription, const std::string& adIdentifier,
                                    const std::string& placement) const {
    // This report takes the result before the delay, the reverse of SendAdRespond.
    AdvertisingReports::SendAdShow(service.ServiceName(), AdTypeOf(module), ResultName(responseResultType),
                                   delay, errorDescription, adIdentifier, placement);
}

void AdAnalyticsTracker::SendAdClick(const Service& service, AdModule module, const std::string& adIdentifier,
                                     const std::string& placement) const {
    AdvertisingReports::SendAdClick(service.ServiceName(), AdTypeOf(module), adIdentifier, placement);
}

void AdAnalyticsTracker::SendAdExpire(const Service& service, AdModule module, int32_t delay,
                                      const std::string& adIdentifier) const {
    if (module == AdModule::Banner) return;
    AdvertisingReports::SendAdExpire(service.ServiceName(), AdTypeOf(module), delay, adIdentifier);
}

void AdAnalyticsTracker::SendAdAvailabilityCheck(const Service& service, AdModule module,
                                                 bool adAvailabilityStatus, const std::string& placementName,
                                                 const std::string& errorDescription) const {
    if (module == AdModule::Banner) return;
    // The placement name comes before the error description here, while SendAdShow passes the
    // error first; both are strings, so a swap would still compile.
    AdvertisingReports::SendAdAvailabilityCheck(service.ServiceName(), AdTypeOf(module), adAvailabilityStatus,
                                                placementName, errorDescription);
}

}  // namespace services

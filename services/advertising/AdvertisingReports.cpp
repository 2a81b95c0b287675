/*
 * Turns each advertising event into an analytics report, along one of two paths. The two video
 * reports go straight to the current AnalyticsSystem instance and leave no trace when there is
 * none. The tracker's events first write a debug line and then hand the same values to
 * CommonEvents. Nothing is kept between calls, so the functions depend on no order among
 * themselves.
 */
#include "services/advertising/AdvertisingReports.h"

#include "framework/util/CustomDebug.h"
#include "platform/lang/StringFormat.h"
#include "services/analytics/AnalyticsSystem.h"
#include "services/analytics/CommonEvents.h"

namespace services {

namespace {

// The shared prefix is added here, so callers pass only the event name and its fields.
void Write(const std::string& text) {
    framework::CustomDebug::Log("[Ads report] " + text);
}

// An absent type and an empty one both become empty text. The log pattern keeps its separators, so
// a request from "net" without a type and with identifier "id7" reads "ad_request net  id7", with
// two spaces; splitting such a line at whitespace would shift the later fields.
std::string TypeText(const std::optional<std::string>& adType) {
    return adType.value_or("");
}

}  // namespace

void AdvertisingReports::VideoAdsAvailable(const std::string& placement, const std::string& adType,
                                           const std::string& result, bool connection) {
    // The instance is looked up on each call rather than remembered, and a null one drops the
    // report without queueing it for later.
    if (AnalyticsSystem* analytics = AnalyticsSystem::Instance())
        analytics->VideoAdsAvailable(placement, adType, result, connection);
}

void AdvertisingReports::VideoAdsStarted(const std::string& placement, const std::string& adType,
                                         const std::string& result, bool connection) {
    if (AnalyticsSystem* analytics = AnalyticsSystem::Instance())
        analytics->VideoAdsStarted(placement, adType, result, connection);
}

void AdvertisingReports::SendAdRequest(const std::string& serviceName,
                                       const std::optional<std::string>& adType,
                                       const std::string& adIdentifier) {
    // The debug line comes before the hand-over, so it appears whatever CommonEvents does with the
    // event.
    Write(lang::Format("ad_request {0} {1} {2}", serviceName, TypeText(adType), adIdentifier));
    CommonEvents::SendAdRequest(serviceName, TypeText(adType), adIdentifier);
}

void AdvertisingReports::SendAdRespond(const std::string& serviceName,
                                       const std::optional<std::string>& adType, int32_t delay,
                                       const std::string& result, const std::string& errorDescription,
                                       const std::string& adIdentifier) {
    // Here the delay precedes the result, while the show report has them the other way round. The
    // compiler catches a swap in the CommonEvents call, since one is a number and the other text,
    // but not in the format arguments.
    Write(lang::Format("ad_respond {0} {1} {2} {3} {4} {5}", serviceName, TypeText(adType), delay, result,
                       errorDescription, adIdentifier));
    CommonEvents::SendAdRespond(serviceName, TypeText(adType), delay, result, errorDescription, adIdentifier);
}

void AdvertisingReports::SendImpressionData(const std::string& serviceName,
                                            const std::string& impressionJsonData,
                                            const std::string& adIdentifier, float revenue) {
    // The log order differs from the parameter order: the JSON comes last, after the short fields.
    // It is passed as an argument and not joined into the pattern, where braces mark the
    // placeholders.
    Write(lang::Format("impression_data {0} {1} {2} {3}", serviceName, adIdentifier, revenue,
                       impressionJsonData));
    CommonEvents::SendImpressionData(serviceName, impressionJsonData, adIdentifier, revenue);
}

void AdvertisingReports::SendAdShow(const std::string& serviceName, const std::optional<std::string>& adType,
                                    const std::string& result, int32_t delay,
                                    const std::string& errorDescription, const std::string& adIdentifier,
                                    const std::string& placement) {
    // The error text, identifier and placement are neighbouring strings, so exchanging two of them
    // would still compile; keep the order equal in the pattern's arguments and in the call below.
    Write(lang::Format("ad_show {0} {1} {2} {3} {4} {5} {6}", serviceName, TypeText(adType), result, delay,
                       errorDescription, adIdentifier, placement));
    CommonEvents::SendAdShow(serviceName, TypeText(adType), result, delay, errorDescription, adIdentifier,
                             placement);
}

void AdvertisingReports::SendAdClick(const std::string& serviceName, const std::optional<std::string>& adType,
                                     const std::string& adIdentifier, const std::string& placement) {
    Write(lang::Format("ad_click {0} {1} {2} {3}", serviceName, TypeText(adType), adIdentifier, placement));
    CommonEvents::SendAdClick(serviceName, TypeText(adType), adIdentifier, placement);
}

void AdvertisingReports::SendAdExpire(const std::string& serviceName,
                                      const std::optional<std::string>& adType, int32_t delay,
                                      const std::string& adIdentifier) {
    Write(lang::Format("ad_expire {0} {1} {2} {3}", serviceName, TypeText(adType), delay, adIdentifier));
    CommonEvents::SendAdExpire(serviceName, TypeText(adType), delay, adIdentifier);
}

void AdvertisingReports::SendAdAvailabilityCheck(const std::string& serviceName,
                                                 const std::optional<std::string>& adType,
                                                 bool adAvailabilityStatus, const std::string& placementName,
                                                 const std::string& errorDescription) {
    Write(lang::Format("ad_availability_check {0} {1} {2} {3} {4}", serviceName, TypeText(adType),
                       adAvailabilityStatus, placementName, errorDescription));
    // CommonEvents receives the status as a number, 1 for available and 0 for not, while the debug
    // line above is given the bool itself.
    CommonEvents::SendAdAvailabilityCheck(serviceName, TypeText(adType), adAvailabilityStatus ? 1 : 0,
                                          placementName, errorDescription);
}

}  // namespace services

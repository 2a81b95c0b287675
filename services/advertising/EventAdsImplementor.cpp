/*
 * Turns an adapter's report into the matching event, putting the owning service and the format
 * ahead of the adapter's own arguments. The format comes from the virtual Module(), which the
 * format class answers, so the same bodies serve interstitials and the other formats alike.
 * Nothing is stored, filtered or checked against the availability flag here, so an adapter must
 * set that flag itself before it reports.
 */
#include "services/advertising/EventAdsImplementor.h"

namespace services {

void EventAdsImplementor::Invoke_OnImpressionDataReceive(const std::string& impressionJsonData,
                                                         const std::string& adIdentifier, float revenue) {
    onImpressionDataReceive_.Raise(advertisingService_, Module(), impressionJsonData, adIdentifier, revenue);
}

void EventAdsImplementor::Invoke_OnAdRequested(const std::string& adIdentifier) {
    onAdRequested_.Raise(advertisingService_, Module(), adIdentifier);
}

// The delay comes before the result here, while the show report has them the other way round, so
// an argument list cannot be copied between the two.
void EventAdsImplementor::Invoke_OnAdRespond(int32_t delay, AdActionResultType responseResultType,
                                             const std::string& errorDescription,
                                             const std::string& adIdentifier) {
    onAdRespond_.Raise(advertisingService_, Module(), delay, responseResultType, errorDescription,
                       adIdentifier);
}

void EventAdsImplementor::Invoke_OnAdShow(AdActionResultType responseResultType, int32_t delay,
                                          const std::string& errorDescription,
                                          const std::string& adIdentifier) {
    onAdShow_.Raise(advertisingService_, Module(), responseResultType, delay, errorDescription, adIdentifier);
}

// Unlike the show report, this one carries no delay. An override that postpones it must still end
// in this body, or raise the event itself, for handlers to hear of the close.
void EventAdsImplementor::Invoke_OnAdHide(AdActionResultType responseResultType,
                                          const std::string& errorDescription,
                                          const std::string& adIdentifier) {
    onAdHide_.Raise(advertisingService_, Module(), responseResultType, errorDescription, adIdentifier);
}

void EventAdsImplementor::Invoke_OnAdClick(const std::string& adIdentifier) {
    onAdClick_.Raise(advertisingService_, Module(), adIdentifier);
}

void EventAdsImplementor::Invoke_OnAdExpire(int32_t delay, const std::string& adIdentifier) {
    onAdExpire_.Raise(advertisingService_, Module(), delay, adIdentifier);
}

}  // namespace services

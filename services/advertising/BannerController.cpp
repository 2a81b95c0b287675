/*
 * Shows one banner at a time by asking the networks in list order and handing the show to the
 * first that has one loaded. The show marks the controller as showing and stores the caller's
 * callback, which is answered when the network's report reaches AdvertisingService_OnAdShow. A
 * hide goes back to the remembered network and answers its own callback at once, without waiting
 * for a report.
 */
#include "services/advertising/BannerController.h"

#include "framework/util/CustomDebug.h"

namespace services {

using framework::AdActionResultType;

void BannerController::ShowBanner(const std::string& adShowingPlacement, ResultCallback callback) {
    if (!adShowingPlacement.empty()) advertisingPlacement_ = adShowingPlacement;
    ServiceInfoPtr info;
    // The showing test comes first, so a request made while a banner is up sends no availability
    // reports.
    if (!isShowing_ && !advertisingServiceInfos_.empty() && IsBannerAvailable(advertisingPlacement_, info)) {
        // Showing state, network and callback are all set before the network is called, so a
        // report arriving during that call finds them in place.
        isShowing_ = true;
        activeBannerServiceInfo_ = info;
        // Answered by the network's show report.
        advertisingHideCallback_ = std::move(callback);
        info->controlledElement->ShowBanner(advertisingPlacement_);
        return;
    }
    if (callback) callback(isShowing_ ? AdActionResultType::Success : AdActionResultType::NotAvailable);
}

void BannerController::ShowBanner(ResultCallback callback) {
    ShowBanner(std::string(), std::move(callback));
}

void BannerController::HideBanner(const ResultCallback& callback) {
    if (isShowing_ && !activeBannerServiceInfo_) {
        if (callback) callback(AdActionResultType::Error);
        framework::CustomDebug::Log("No active banner showing");
        return;
    }
    if (isShowing_) {
        isShowing_ = false;
        ServiceInfoPtr active = std::exchange(activeBannerServiceInfo_, nullptr);
        active->controlledElement->HideBanner();
    }
    // With nothing showing, a hide still answers Success.
    if (callback) callback(AdActionResultType::Success);
}

bool BannerController::IsBannerAvailable(const std::string& placementName,
                                         ServiceInfoPtr& availableService) const {
    availableService = nullptr;
    for (const ServiceInfoPtr& info : advertisingServiceInfos_) {
        bool available = info->controlledElement->IsBannerAvailable();
        // Networks after the first ready one are neither asked nor reported: with the answers no,
        // yes, yes, two reports go out.
        analyticsTracker_->SendAdAvailabilityCheck(*info->advertisingService, AdModule::Banner, available,
                                                   placementName, "");
        if (available) {
            availableService = info;
            return true;
        }
    }
    return false;
}

void BannerController::AdvertisingService_OnAdShow(framework::IAdvertisingService* service, AdModule module,
                                                   AdActionResultType result, int32_t delay,
                                                   const std::string& errorDescription,
                                                   const std::string& adIdentifier) {
    AdvertisingController::AdvertisingService_OnAdShow(service, module, result, delay, errorDescription,
                                                       adIdentifier);
    AnswerStoredCallback(result);
}

}  // namespace services

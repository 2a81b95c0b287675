#pragma once
// The interstitial format: shows through the first network with an interstitial ready and answers the caller
// when the advertisement closes (the network's close result), when the show fails (Error) or at once with
// NotAvailable ("AdIsShowing", "NoAdServiceAvailable" or "NoAdAvailable" in the availability report).

#include "services/advertising/AdvertisingController.h"
#include "services/advertising/InterstitialModuleImplementor.h"

namespace services {

class InterstitialController final : public AdvertisingController<InterstitialModuleImplementor> {
  public:
    using AdvertisingController::AdvertisingController;

    void ShowInterstitial(const std::string& adShowingPlacement, ResultCallback callback);
    /// Networks cannot take an interstitial off the screen: the showing flag is cleared, the callback gets
    /// Error and the error is logged.
    void HideInterstitial(const ResultCallback& callback);
    /// Whether a network has one ready; `availableService` is the ready one, else the last one asked.
    bool IsInterstitialAvailable(ServiceInfoPtr& availableService) const;
    bool IsInterstitialAvailable() const {
        ServiceInfoPtr unused;
        return IsInterstitialAvailable(unused);
    }
    using AdvertisingController::SendAdAvailabilityCheck;
};

}  // namespace services

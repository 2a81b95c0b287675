#pragma once
// The cross-promotion interstitial: a second interstitial source with a daily limit. It keeps, directly in
// the device's preference store (not forcing a save), the count of cross-promotion interstitials started in
// the current period ("interstitialTimesShown", 0 by default) and the Unix time in whole seconds of the
// period's first one ("interstitialFirstShown", -1 by default). A period lasts 86400 seconds from its first
// show and is reset by the next availability question after it.

#include <cstdint>

#include "services/advertising/AdvertisingController.h"
#include "services/advertising/CrossPromoModuleImplementor.h"

namespace services {

class CrossPromoController final : public AdvertisingController<CrossPromoModuleImplementor> {
  public:
    static constexpr const char* CountKey = "interstitialTimesShown";
    static constexpr const char* FirstShownKey = "interstitialFirstShown";
    static constexpr int64_t PeriodSeconds = 86400;

    using AdvertisingController::AdvertisingController;

    void ShowInterstitial(const std::string& adShowingPlacement, ResultCallback callback);
    /// Resets the period first when due; `availableService` is the first network with one ready, or null.
    bool IsInterstitialAvailable(const std::string& placementName, ServiceInfoPtr& availableService);
    /// Sets the count back to 0 once more than a period has passed since the period's first show (at
    /// every call while no first show is recorded).
    void UpdateInterstitialDailyData();

    int32_t CountInterstitialShownPerDay() const;
    void SetCountInterstitialShownPerDay(int32_t value);
    int32_t FirstInterstitialShownDataInSeconds() const;
    void SetFirstInterstitialShownDataInSeconds(int32_t value);

  protected:
    void AdvertisingService_OnAdShow(framework::IAdvertisingService* service, AdModule module,
                                     AdActionResultType result, int32_t delay,
                                     const std::string& errorDescription,
                                     const std::string& adIdentifier) override;
};

}  // namespace services

/*
 * Picks the first ready network, counts the request and starts the show, then dates the period
 * when the network's show report comes back. Both numbers live in the preference store and are
 * read afresh at each use, with no copy kept in the object. The reset of an old period runs inside
 * the availability question, so a show must ask it before raising the count, or the new show would
 * be wiped with the old ones.
 */
#include "services/advertising/CrossPromoController.h"

#include "platform/engine/storage/PlayerPrefs.h"
#include "platform/lang/Clock.h"

namespace services {

using framework::AdActionResultType;

namespace {

int32_t UnixNowSeconds() {
    return static_cast<int32_t>((lang::Clock::UtcNowTicks() - lang::UnixEpochTicks) / lang::TicksPerSecond);
}

}  // namespace

int32_t CrossPromoController::CountInterstitialShownPerDay() const {
    return engine::PlayerPrefs::GetInt(CountKey, 0);
}

void CrossPromoController::SetCountInterstitialShownPerDay(int32_t value) {
    engine::PlayerPrefs::SetInt(CountKey, value);
}

int32_t CrossPromoController::FirstInterstitialShownDataInSeconds() const {
    return engine::PlayerPrefs::GetInt(FirstShownKey, -1);
}

void CrossPromoController::SetFirstInterstitialShownDataInSeconds(int32_t value) {
    engine::PlayerPrefs::SetInt(FirstShownKey, value);
}

void CrossPromoController::UpdateInterstitialDailyData() {
    // The subtraction is done in 64 bits, so taking away the default -1 cannot overflow. With a
    // first show at 1000, the count survives up to 87400 and is cleared from 87401 on.
    if (static_cast<int64_t>(UnixNowSeconds()) - FirstInterstitialShownDataInSeconds() > PeriodSeconds)
        SetCountInterstitialShownPerDay(0);
}

bool CrossPromoController::IsInterstitialAvailable(const std::string& placementName,
                                                   ServiceInfoPtr& availableService) {
    (void)placementName;
    UpdateInterstitialDailyData();
    // Cleared first so that a false answer does not leave the caller's earlier network in place.
    availableService = nullptr;
    for (const ServiceInfoPtr& info : advertisingServiceInfos_) {
        if (info->controlledElement->IsInterstitialAvailable()) {
            availableService = info;
            return true;
        }
    }
    return false;
}

void CrossPromoController::ShowInterstitial(const std::string& adShowingPlacement, ResultCallback callback) {
    ServiceInfoPtr info;
    // The showing flag and the empty list are tested first, so a call refused for either leaves
    // the stored period untouched.
    if (!isShowing_ && !advertisingServiceInfos_.empty() &&
        IsInterstitialAvailable(adShowingPlacement, info)) {
        advertisingPlacement_ = adShowingPlacement;
        advertisingHideCallback_ = std::move(callback);
        // Counted at the request, so a failed first show still opens the period.
        SetCountInterstitialShownPerDay(CountInterstitialShownPerDay() + 1);
        // Set before the network is called, so a report raised from inside that call already finds
        // the flag and the callback in place.
        isShowing_ = true;
        info->controlledElement->ShowInterstitial();
        return;
    }
    // The callback is moved only in the branch above, so it is still intact here.
    if (callback) callback(AdActionResultType::NotAvailable);
}

void CrossPromoController::AdvertisingService_OnAdShow(framework::IAdvertisingService* service,
                                                       AdModule module, AdActionResultType result,
                                                       int32_t delay, const std::string& errorDescription,
                                                       const std::string& adIdentifier) {
    AdvertisingController::AdvertisingService_OnAdShow(service, module, result, delay, errorDescription,
                                                       adIdentifier);
    // Only a count of 1 dates the period: the report of a second show finds 2 and keeps the first
    // time.
    if (CountInterstitialShownPerDay() == 1) SetFirstInterstitialShownDataInSeconds(UnixNowSeconds());
}

}  // namespace services

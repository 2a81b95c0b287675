#pragma once
// The rewarded-video format: as the interstitial's, with the close result telling whether the reward was
// earned (Success) or not (Skip).

#include "services/advertising/AdvertisingController.h"
#include "services/advertising/RewardedVideoModuleImplementor.h"

namespace services {

class RewardedVideoController final : public AdvertisingController<RewardedVideoModuleImplementor> {
  public:
    using AdvertisingController::AdvertisingController;

    void ShowVideo(const std::string& adShowingPlacement, ResultCallback callback);
    /// Networks cannot take a video off the screen: the showing flag is cleared, the callback gets Error and
    /// the error is logged.
    void HideRewardedVideo(const ResultCallback& callback);
    /// Whether a network has one ready; `availableService` is the ready one, else the last one asked.
    bool IsRewardedVideoAvailable(ServiceInfoPtr& availableService) const;
    bool IsRewardedVideoAvailable() const {
        ServiceInfoPtr unused;
        return IsRewardedVideoAvailable(unused);
    }
    using AdvertisingController::SendAdAvailabilityCheck;
};

}  // namespace services

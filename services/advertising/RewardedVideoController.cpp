/*
 * Fits the base class's full-screen show, hide and lookup to rewarded video. One readiness test
 * serves both showing and asking, so the two agree on what ready means.
 */
#include "services/advertising/RewardedVideoController.h"

namespace services {

namespace {

bool IsReady(RewardedVideoModuleImplementor& module) {
    return module.IsVideoAvailable();
}

}  // namespace

void RewardedVideoController::ShowVideo(const std::string& adShowingPlacement, ResultCallback callback) {
    // The lambda holds its own copy of the placement and does not depend on the caller's string.
    ShowFullScreen(
        adShowingPlacement, std::move(callback), IsReady,
        [adShowingPlacement](RewardedVideoModuleImplementor& m) { m.ShowVideo(adShowingPlacement); });
}

void RewardedVideoController::HideRewardedVideo(const ResultCallback& callback) {
    HideFullScreen(callback, "HideRewardedVideo method for IRewardedVideo not implemented");
}

bool RewardedVideoController::IsRewardedVideoAvailable(ServiceInfoPtr& availableService) const {
    return FindReady(IsReady, availableService);
}

}  // namespace services

/*
 * Fits the base controller's full-screen flow to interstitials by supplying the two parts that
 * differ: the test for a ready module and the call that shows it.
 */
#include "services/advertising/InterstitialController.h"

namespace services {

namespace {

bool IsReady(InterstitialModuleImplementor& module) {
    return module.IsInterstitialAvailable();
}

}  // namespace

void InterstitialController::ShowInterstitial(const std::string& adShowingPlacement,
                                              ResultCallback callback) {
    // The lambda keeps its own copy of the placement, so it does not depend on the caller's
    // string.
    ShowFullScreen(
        adShowingPlacement, std::move(callback), IsReady,
        [adShowingPlacement](InterstitialModuleImplementor& m) { m.ShowInterstitial(adShowingPlacement); });
}

void InterstitialController::HideInterstitial(const ResultCallback& callback) {
    HideFullScreen(callback, "HideInterstitial method for IInterstitial not implemented");
}

bool InterstitialController::IsInterstitialAvailable(ServiceInfoPtr& availableService) const {
    return FindReady(IsReady, availableService);
}

}  // namespace services

#pragma once
// The banner format. A show asks the first network with a banner loaded and is answered by that network's
// show report; a show while the banner is up answers Success at once, one that finds no banner NotAvailable.
// A hide takes the banner down through the network that shows it. Every callback is answered once.

#include "services/advertising/AdvertisingController.h"
#include "services/advertising/BannerModuleImplementor.h"

namespace services {

class BannerController final : public AdvertisingController<BannerModuleImplementor> {
  public:
    using AdvertisingController::AdvertisingController;

    /// A non-empty placement becomes the controller's placement; the banner shows at the controller's one.
    void ShowBanner(const std::string& adShowingPlacement, ResultCallback callback);
    /// At the controller's placement.
    void ShowBanner(ResultCallback callback);
    /// Makes `placement` the controller's placement without showing anything.
    void SetAdvertisingPlacement(const std::string& placement) { advertisingPlacement_ = placement; }
    void HideBanner(const ResultCallback& callback);
    /// The first network with a banner loaded (`availableService`; null when none). Each network's answer
    /// goes to the availability report.
    bool IsBannerAvailable(const std::string& placementName, ServiceInfoPtr& availableService) const;

    /// The network whose banner is on screen, or null.
    const ServiceInfoPtr& ActiveBannerServiceInfo() const { return activeBannerServiceInfo_; }

  protected:
    void AdvertisingService_OnAdShow(framework::IAdvertisingService* service, AdModule module,
                                     AdActionResultType result, int32_t delay,
                                     const std::string& errorDescription,
                                     const std::string& adIdentifier) override;

  private:
    ServiceInfoPtr activeBannerServiceInfo_;
};

}  // namespace services

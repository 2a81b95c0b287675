#pragma once
// The format-independent half of the advertising manager: the four format controllers, the rule and
// placement tables, the lock reasons, the banner's visibility, and show and hide by format. The half that
// needs the game's data (player level, A/B pacing, the interstitial delay, background and inactivity
// interstitials) is AdvertisingManager.
//
// Requests, queries and the handling of the networks' reports all run on the main thread (the controllers
// hand reports over first; see AdvertisingController.h). Results go to the caller's callback as an
// AdActionResultType; a full-screen request is answered when the advertisement closes.
//
// Banner: a show request marks the banner as wanted and records its placement; while wanted it is shown
// whenever its placement allows it at one of the update moments (a lock or unlock of the banner, the close
// of a full-screen advertisement, a banner load) and hidden otherwise. A hide request stops wanting it.
//
// Locks: any number of named reasons per format; a format is locked while any remains, and a reason added
// twice needs two removals.

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "framework/abstractions/IAdvertisingManager.h"
#include "framework/services/ServicesInitializer.h"
#include "services/advertising/AdAnalyticsTracker.h"
#include "services/advertising/AdAvailabilityParametersLib.h"
#include "services/advertising/AdPlacementsController.h"
#include "services/advertising/BannerController.h"
#include "services/advertising/CrossPromoController.h"
#include "services/advertising/InterstitialController.h"
#include "services/advertising/MainThreadInbox.h"
#include "services/advertising/RewardedVideoController.h"

namespace services {

class BaseAdvertisingManager : public framework::ServicesInitializer, public framework::IAdvertisingManager {
  public:
    using AdModule = framework::AdModule;
    using AdActionResultType = framework::AdActionResultType;

    /// The main thread.
    BaseAdvertisingManager();
    ~BaseAdvertisingManager() override;

    lang::Event<AdModule, AdActionResultType>& OnAdRespond() override { return onAdRespond_; }
    /// At the start of every show step.
    lang::Event<AdModule>& OnAdBeforeShow() { return onAdBeforeShow_; }
    lang::Event<AdModule, AdActionResultType>& OnAdShow() override { return onAdShow_; }
    lang::Event<AdModule, AdActionResultType>& OnAdHide() override { return onAdHide_; }
    lang::Event<AdModule>& OnAdClick() override { return onAdClick_; }
    lang::Event<framework::InitializationStatus>& OnInitialized() override {
        return ServicesInitializer::OnInitialized();
    }

    /// The interstitial, rewarded-video or cross-promotion controller is showing.
    bool IsFullScreenAdShowing() const override;
    bool IsBannerShowing() const { return bannerController_.IsShowing(); }
    /// The started network of that class; null (with an error log) when none started.
    lang::ObjectPtr GetService(const lang::Type& serviceType) override;
    using IAdvertisingManager::GetService;

    /// False for a format other than the three, and while a full-screen advertisement shows; otherwise the
    /// placement table decides.
    bool IsAdModuleByPlacementAvailable(AdModule adModule, const std::string& placementName) override;
    void TryShowAdByModule(AdModule module, const std::string& adShowingPlacement,
                           ResultCallback callback) override;
    void TryHideAdByModule(AdModule module, ResultCallback callback) override;
    void LockAd(AdModule adModule, const std::string& reason) override;
    void UnlockAd(AdModule adModule, const std::string& reason) override;

    /// The framework's "Default" rules, each ignoring the placement name: no full-screen advertisement
    /// showing, no lock reason of the format, and a network with one ready.
    bool IsInterstitialAvailable(const std::string& placementName);
    bool IsRewardedVideoAvailable(const std::string& placementName);
    bool IsBannerAvailable(const std::string& placementName);
    /// No interstitial lock reason and a cross-promotion interstitial ready.
    virtual bool IsCrossPromoInterstitialAvailable(const std::string& placementName);

    /// The lock reasons of a format, in the order added.
    std::vector<std::string> LockReasons(AdModule adModule) const;

  protected:
    using Condition = std::function<bool(const std::string& placementName)>;
    using Conditions = std::map<std::string, Condition, std::less<>>;

    /// Keeps the networks supported here, hands them to the controllers, registers the rules (predefined,
    /// then `adAvailabilityParameters`) and the placements (predefined, then `advertisingPlacements`), then
    /// starts the networks. Main thread.
    void InitializeBase(const std::vector<std::shared_ptr<framework::IAdvertisingService>>& adServices,
                        const std::vector<framework::AdAvailabilityParameter>& adAvailabilityParameters,
                        const std::vector<framework::AdPlacementModel>& advertisingPlacements);

    virtual void FillPreDefinedAvailabilityParameters();
    virtual void FillPreDefinedPlacements();
    /// Registers the configuration's rule rows of `layer`, each with its condition out of `conditions`.
    void RegisterConfiguredRules(std::string_view layer, const Conditions& conditions);
    /// Registers the configuration's placement rows of `layer`, each checker out of `checkers`.
    void RegisterConfiguredPlacements(std::string_view layer, const Conditions& checkers);

    virtual void Controller_OnAdHide(AdModule module, AdActionResultType result,
                                     const std::string& errorDescription, const std::string& adIdentifier);
    virtual void Controller_OnAdRespond(AdModule module, int32_t delay, AdActionResultType result,
                                        const std::string& errorDescription, const std::string& adIdentifier);
    virtual void Controller_OnAdShow(AdModule module, AdActionResultType result, int32_t delay,
                                     const std::string& errorDescription, const std::string& adIdentifier,
                                     const std::string& advertisingPlacement);
    void Controller_OnAdClick(AdModule module, const std::string& adIdentifier,
                              const std::string& advertisingPlacement);

    void AvailableServices_OnCollectionChanged(const CollectionChange& change) override;

    /// Shows the wanted banner at `placement` when it is allowed there, hides it otherwise.
    void UpdateBannerVisibility(const std::string& placement, ResultCallback callback);
    bool IsLocked(AdModule adModule) const;

    AdAvailabilityParametersLib availabilityParametersLib_;
    AdPlacementsController adPlacementsController_;
    std::shared_ptr<const AdAnalyticsTracker> analyticsTracker_ = std::make_shared<AdAnalyticsTracker>();
    std::shared_ptr<MainThreadInbox> inbox_ = std::make_shared<MainThreadInbox>();
    CrossPromoController crossPromoController_{inbox_};
    BannerController bannerController_{inbox_};
    InterstitialController interstitialController_{inbox_};
    RewardedVideoController rewardedVideoController_{inbox_};
    bool isNeedShowBanner_ = false;

  private:
    void ShowAdByModule(AdModule module, const std::string& placement, ResultCallback callback);
    /// The availability report of a full-screen request that is not shown.
    void SendAvailabilityCheck(AdModule module, const std::string& placement,
                               std::string_view errorDescription);
    template <class Controller>
    void SubscribeController(Controller& controller);

    lang::Event<AdModule, AdActionResultType> onAdRespond_;
    lang::Event<AdModule> onAdBeforeShow_;
    lang::Event<AdModule, AdActionResultType> onAdShow_;
    lang::Event<AdModule, AdActionResultType> onAdHide_;
    lang::Event<AdModule> onAdClick_;
    mutable std::mutex servicesMutex_;  ///< the networks report their start on their own threads
    std::map<std::type_index, std::shared_ptr<framework::IAdvertisingService>> availableAdvertisingServices_;
    std::map<AdModule, std::vector<std::string>> lockAdReasons_;
    lang::SubscriptionSet controllerSubscriptions_;
};

void DescribeType(lang::TypeBuilder<BaseAdvertisingManager>& t);

}  // namespace services

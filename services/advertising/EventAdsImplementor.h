#pragma once
// The base of every format module of an ad network. An adapter raises its module's events only through the
// Invoke_ operations, which put the owning service and the module's format in front of the arguments. What
// the framework does with each report:
//
//   service started        OnServiceInitialized(service, Success); any other status leaves it out
//   load requested         Invoke_OnAdRequested(unit id)
//   load succeeded         availability flag true, then Invoke_OnAdRespond(delay, Success, "", unit id)
//   load failed            Invoke_OnAdRespond(delay, Error, message, unit id); retrying is the adapter's
//   full-screen on screen  Invoke_OnAdShow(Success, delay, "", unit id)
//   show failed            Invoke_OnAdShow(Error, delay, message, unit id): the caller gets Error
//   full-screen closed     Invoke_OnAdHide(result, "", unit id): rewarded Success when earned, else Skip
//   banner shown / hidden  Invoke_OnAdShow / Invoke_OnAdHide with Success
//   clicked                Invoke_OnAdClick(unit id)
//   loaded ad expired      Invoke_OnAdExpire(delay, unit id)
//   impression revenue     Invoke_OnImpressionDataReceive(json, unit id, revenue)
//
// An advertisement is ready to show exactly while the module's availability flag is true; the controllers
// ask the flag, never the network. Delays are milliseconds. Only Invoke_OnAdRespond, Invoke_OnAdShow and
// Invoke_OnAdHide may be overridden (a simulated network delays them). A network hands its modules out as
// lang::ObjectPtr (IAdvertisingService::SupportedAdsModules): each concrete module class is registered with
// its format base as Base<>, so the controllers find it by type.

#include "services/advertising/IEventAds.h"

namespace services {

class EventAdsImplementor : public IEventAds {
  public:
    /// `advertisingService` owns the module and outlives it.
    explicit EventAdsImplementor(framework::IAdvertisingService& advertisingService)
        : advertisingService_(&advertisingService) {}

    ImpressionDataEvent& OnImpressionDataReceive() final { return onImpressionDataReceive_; }
    RequestedEvent& OnAdRequested() final { return onAdRequested_; }
    RespondEvent& OnAdRespond() final { return onAdRespond_; }
    ShowEvent& OnAdShow() final { return onAdShow_; }
    HideEvent& OnAdHide() final { return onAdHide_; }
    ClickEvent& OnAdClick() final { return onAdClick_; }
    ExpireEvent& OnAdExpire() final { return onAdExpire_; }

    void Invoke_OnImpressionDataReceive(const std::string& impressionJsonData,
                                        const std::string& adIdentifier, float revenue) final;
    void Invoke_OnAdRequested(const std::string& adIdentifier) final;
    void Invoke_OnAdRespond(int32_t delay, AdActionResultType responseResultType,
                            const std::string& errorDescription, const std::string& adIdentifier) override;
    void Invoke_OnAdShow(AdActionResultType responseResultType, int32_t delay,
                         const std::string& errorDescription, const std::string& adIdentifier) override;
    void Invoke_OnAdHide(AdActionResultType responseResultType, const std::string& errorDescription,
                         const std::string& adIdentifier) override;
    void Invoke_OnAdClick(const std::string& adIdentifier) final;
    void Invoke_OnAdExpire(int32_t delay, const std::string& adIdentifier) final;

    framework::IAdvertisingService& AdvertisingService() const { return *advertisingService_; }

  private:
    ImpressionDataEvent onImpressionDataReceive_;
    RequestedEvent onAdRequested_;
    RespondEvent onAdRespond_;
    ShowEvent onAdShow_;
    HideEvent onAdHide_;
    ClickEvent onAdClick_;
    ExpireEvent onAdExpire_;
    framework::IAdvertisingService* advertisingService_;
};

void DescribeType(lang::TypeBuilder<EventAdsImplementor>& t);

}  // namespace services

#pragma once
// The base of the four format controllers. A controller collects, from every ad network that finished
// starting, the network's first module of its format (T, the format's module base); it shows through the
// first module with an advertisement ready; it keeps the placement and the caller's callback of the
// advertisement on screen; and it turns the modules' reports into its own events (for the manager), into
// ad analytics and into debug log lines. Its showing flag gives the manager's full-screen state.
//
// Threads: requests come from the main thread; the networks' reports may come from any thread and are
// handed to the main thread (MainThreadInbox) before the controller looks at them, so the controller's
// state, its events and the callers' callbacks are all main-thread.
//
// A stored callback is answered once: by the close, by a failed show, or at once with NotAvailable.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/abstractions/AdModule.h"
#include "framework/abstractions/IAdvertisingService.h"
#include "platform/lang/Event.h"
#include "services/advertising/AdAnalyticsTracker.h"
#include "services/advertising/MainThreadInbox.h"

namespace services {

/// One network as a controller sees it.
template <class T>
struct AdvertisingServiceInfo {
    std::shared_ptr<framework::IAdvertisingService> advertisingService;
    /// The network's module of the controller's format.
    std::shared_ptr<T> controlledElement;
    /// The ad unit identifier of the network's last successful load; empty before one.
    std::string unitId;
};

template <class T>
class AdvertisingController {
  public:
    using AdModule = framework::AdModule;
    using AdActionResultType = framework::AdActionResultType;
    using ResultCallback = std::function<void(AdActionResultType result)>;
    using ServiceInfo = AdvertisingServiceInfo<T>;
    using ServiceInfoPtr = std::shared_ptr<ServiceInfo>;

    /// (module, delay, result, errorDescription, adIdentifier)
    using RespondEvent = lang::Event<AdModule, int32_t, AdActionResultType, std::string, std::string>;
    /// (module, result, delay, errorDescription, adIdentifier, advertisingPlacement)
    using ShowEvent =
        lang::Event<AdModule, AdActionResultType, int32_t, std::string, std::string, std::string>;
    /// (module, result, errorDescription, adIdentifier)
    using HideEvent = lang::Event<AdModule, AdActionResultType, std::string, std::string>;
    /// (module, adIdentifier, advertisingPlacement)
    using ClickEvent = lang::Event<AdModule, std::string, std::string>;

    /// The placement before any show.
    static constexpr const char* EmptyPlacement = "EMPTY_PLACEMENT";
    /// The reserved network name kept out of the respond, show and click analytics.
    static constexpr const char* CrossPromoServiceName = "crosspromo";

    /// Reports reach the controller through `inbox` (made on the main thread).
    explicit AdvertisingController(std::shared_ptr<MainThreadInbox> inbox);
    virtual ~AdvertisingController();
    AdvertisingController(const AdvertisingController&) = delete;
    AdvertisingController& operator=(const AdvertisingController&) = delete;

    /// Subscribes to the networks that have a module of format T (only the first such module of each is
    /// used); a network becomes a source when it reports Success. Main thread, before the networks start.
    void Initialize(const std::vector<std::shared_ptr<framework::IAdvertisingService>>& advertisingServices,
                    std::shared_ptr<const AdAnalyticsTracker> adAnalyticsTracker);

    RespondEvent& OnAdRespond() { return onAdRespond_; }
    ShowEvent& OnAdShow() { return onAdShow_; }
    HideEvent& OnAdHide() { return onAdHide_; }
    ClickEvent& OnAdClick() { return onAdClick_; }

    bool IsShowing() const { return isShowing_; }
    /// The placement of the advertisement on screen or shown last.
    const std::string& AdvertisingPlacement() const { return advertisingPlacement_; }
    /// The networks that came up, in the order they reported.
    const std::vector<ServiceInfoPtr>& ServiceInfos() const { return advertisingServiceInfos_; }

  protected:
    /// Subscribes the controller's handlers to the module's reports.
    virtual void SubscribeOnServiceEvents(T& module);
    /// A module's show report (main thread).
    virtual void AdvertisingService_OnAdShow(framework::IAdvertisingService* service, AdModule module,
                                             AdActionResultType result, int32_t delay,
                                             const std::string& errorDescription,
                                             const std::string& adIdentifier);

    /// The first service info whose module answers `ready`; `asked` is the one asked last (null with none).
    bool FindReady(const std::function<bool(T&)>& ready, ServiceInfoPtr& asked) const;
    /// The full-screen show of interstitials and rewarded videos.
    void ShowFullScreen(const std::string& placement, ResultCallback callback,
                        const std::function<bool(T&)>& ready, const std::function<void(T&)>& show);
    /// A full-screen hide, which the networks cannot do: the caller gets Error and `message` is logged.
    void HideFullScreen(const ResultCallback& callback, const char* message);
    /// The availability report of a full-screen format; nothing without a service info.
    void SendAdAvailabilityCheck(const std::string& placement, bool isAvailable, const ServiceInfoPtr& info,
                                 const std::string& errorDescription) const;
    /// Calls the stored callback, when there is one, and forgets it.
    void AnswerStoredCallback(AdActionResultType result);

    std::vector<ServiceInfoPtr> advertisingServiceInfos_;
    std::shared_ptr<const AdAnalyticsTracker> analyticsTracker_;
    std::string advertisingPlacement_ = EmptyPlacement;
    ResultCallback advertisingHideCallback_;
    bool isShowing_ = false;

  private:
    void Deliver(std::function<void()> call);
    void OnServiceInitialized(framework::IInitializable* service, framework::InitializationStatus status);
    void OnRequested(framework::IAdvertisingService* service, AdModule module,
                     const std::string& adIdentifier);
    void OnRespond(framework::IAdvertisingService* service, AdModule module, int32_t delay,
                   AdActionResultType result, const std::string& errorDescription,
                   const std::string& adIdentifier);
    void OnHide(framework::IAdvertisingService* service, AdModule module, AdActionResultType result,
                const std::string& errorDescription, const std::string& adIdentifier);
    void OnClick(framework::IAdvertisingService* service, AdModule module, const std::string& adIdentifier);
    void OnExpire(framework::IAdvertisingService* service, AdModule module, int32_t delay,
                  const std::string& adIdentifier);
    void OnImpressionData(framework::IAdvertisingService* service, AdModule module, const std::string& json,
                          const std::string& adIdentifier, float revenue);

    struct Pending {
        std::shared_ptr<framework::IAdvertisingService> service;
        std::shared_ptr<T> module;
        lang::Subscription subscription;
    };

    std::shared_ptr<MainThreadInbox> inbox_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    std::vector<Pending> pendingServices_;
    lang::SubscriptionSet moduleSubscriptions_;
    RespondEvent onAdRespond_;
    ShowEvent onAdShow_;
    HideEvent onAdHide_;
    ClickEvent onAdClick_;
};

}  // namespace services

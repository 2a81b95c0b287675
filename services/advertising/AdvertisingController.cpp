/*
 * Turns the reports of the ad networks into main-thread state changes, analytics, log lines and
 * events. A network waits in the pending list and moves to the list of sources on its Success
 * report; shows look only at that second list. Module reports pass through Deliver before a
 * handler touches the showing flag, the placement or the stored callback. ShowFullScreen sets
 * those three together, and a failed show or a hide clears the flag and answers the callback.
 * Initialize must run before any report, because the handlers dereference the tracker it stores.
 */
#include "services/advertising/AdvertisingController.h"

#include <algorithm>

#include "framework/util/CustomDebug.h"
#include "platform/lang/StringFormat.h"
#include "services/advertising/AdvertisingNames.h"
#include "services/advertising/BannerModuleImplementor.h"
#include "services/advertising/CrossPromoModuleImplementor.h"
#include "services/advertising/InterstitialModuleImplementor.h"
#include "services/advertising/RewardedVideoModuleImplementor.h"

namespace services {

using framework::AdActionResultType;
using framework::AdModule;
using framework::CustomDebug;
using framework::IAdvertisingService;

namespace {

// Compares with the same text that the header keeps in CrossPromoServiceName, so the two have to
// change together.
bool IsCrossPromo(const IAdvertisingService& service) {
    return service.ServiceName() == "crosspromo";
}

}  // namespace

template <class T>
AdvertisingController<T>::AdvertisingController(std::shared_ptr<MainThreadInbox> inbox)
    : inbox_(std::move(inbox)) {}

// Destroying the controller releases alive_, which turns the calls still waiting in the inbox into
// no-ops.
template <class T>
AdvertisingController<T>::~AdvertisingController() = default;

// Wraps the call with a check of the controller's life token and queues it. The calls capture a
// raw `this`, so a handler that skipped this step could run on a destroyed controller or on a
// network's thread.
template <class T>
void AdvertisingController<T>::Deliver(std::function<void()> call) {
    // A weak reference: a queued call must not itself keep the token alive, or the check below
    // would always pass.
    std::weak_ptr<int> alive = alive_;
    inbox_->Deliver([alive, call = std::move(call)] {
        if (!alive.expired()) call();
    });
}

// ================================================================================== collecting networks

template <class T>
void AdvertisingController<T>::Initialize(
    const std::vector<std::shared_ptr<IAdvertisingService>>& advertisingServices,
    std::shared_ptr<const AdAnalyticsTracker> adAnalyticsTracker) {
    analyticsTracker_ = std::move(adAnalyticsTracker);
    for (const auto& service : advertisingServices) {
        // Null entries are tolerated and skipped.
        if (!service) continue;
        std::shared_ptr<T> module;
        // As<T> gives null for a module of another format, so the loop stops at the first module
        // this controller can drive.
        for (const lang::ObjectPtr& candidate : service->SupportedAdsModules()) {
            module = candidate.template As<T>();
            if (module) break;
        }
        // A network without this format gets no subscription here and is never a source of this
        // controller.
        if (!module) continue;
        Pending pending{service, module, {}};
        pending.subscription = service->OnServiceInitialized().Subscribe(
            [this](framework::IInitializable* reporter, framework::InitializationStatus status) {
                Deliver([this, reporter, status] { OnServiceInitialized(reporter, status); });
            });
        // The subscription moves into the list with its entry, so it lasts exactly as long as the
        // network is pending.
        pendingServices_.push_back(std::move(pending));
        // Done now and not on Success, so module reports made while the network is still starting
        // are handled too.
        SubscribeOnServiceEvents(*module);
    }
}

template <class T>
void AdvertisingController<T>::OnServiceInitialized(framework::IInitializable* service,
                                                    framework::InitializationStatus status) {
    // Any other status leaves the entry pending and subscribed, so a later Success still makes the
    // network a source.
    if (status != framework::InitializationStatus::Success) return;
    // The event passes the reporter as its IInitializable base, so the stored service is cast to
    // the same base before the two addresses are compared.
    auto it = std::find_if(pendingServices_.begin(), pendingServices_.end(), [&](const Pending& p) {
        return static_cast<framework::IInitializable*>(p.service.get()) == service;
    });
    // A repeated Success finds no pending entry, which keeps a network from being listed twice.
    if (it == pendingServices_.end()) return;
    // The service and module are copied out before the erase below invalidates `it`. The unit
    // identifier starts empty and is filled by the first successful load reported after this
    // point.
    advertisingServiceInfos_.push_back(
        std::make_shared<ServiceInfo>(ServiceInfo{it->service, it->module, {}}));
    pendingServices_.erase(it);  // ends the subscription
}

// Each handler takes its strings by value and copies them again into the queued call, since that
// call may run after the report has returned and its arguments are gone.
template <class T>
void AdvertisingController<T>::SubscribeOnServiceEvents(T& module) {
    moduleSubscriptions_.Add(
        module.OnAdClick().Subscribe([this](IAdvertisingService* s, AdModule m, std::string id) {
            Deliver([=, this] { OnClick(s, m, id); });
        }));
    // The handler called here is virtual, so a derived controller can add to the treatment of
    // shows without subscribing again.
    moduleSubscriptions_.Add(
        module.OnAdShow().Subscribe([this](IAdvertisingService* s, AdModule m, AdActionResultType r,
                                           int32_t delay, std::string error, std::string id) {
            Deliver([=, this] { AdvertisingService_OnAdShow(s, m, r, delay, error, id); });
        }));
    moduleSubscriptions_.Add(module.OnAdHide().Subscribe(
        [this](IAdvertisingService* s, AdModule m, AdActionResultType r, std::string error, std::string id) {
            Deliver([=, this] { OnHide(s, m, r, error, id); });
        }));
    moduleSubscriptions_.Add(module.OnAdExpire().Subscribe(
        [this](IAdvertisingService* s, AdModule m, int32_t delay, std::string id) {
            Deliver([=, this] { OnExpire(s, m, delay, id); });
        }));
    moduleSubscriptions_.Add(
        module.OnAdRequested().Subscribe([this](IAdvertisingService* s, AdModule m, std::string id) {
            Deliver([=, this] { OnRequested(s, m, id); });
        }));
    moduleSubscriptions_.Add(module.OnAdRespond().Subscribe(
        [this](IAdvertisingService* s, AdModule m, int32_t delay, AdActionResultType r, std::string error,
               std::string id) { Deliver([=, this] { OnRespond(s, m, delay, r, error, id); }); }));
    moduleSubscriptions_.Add(module.OnImpressionDataReceive().Subscribe(
        [this](IAdvertisingService* s, AdModule m, std::string json, std::string id, float revenue) {
            Deliver([=, this] { OnImpressionData(s, m, json, id, revenue); });
        }));
}

// ================================================================================== module reports

template <class T>
void AdvertisingController<T>::OnRequested(IAdvertisingService* service, AdModule module,
                                           const std::string& adIdentifier) {
    analyticsTracker_->SendAdRequested(*service, module, adIdentifier);
    CustomDebug::Log("On " + service->ServiceName() + " AdRequested: " +
                     lang::Format("AdType = {0}; AdId = {1}", ModuleName(module), adIdentifier));
}

template <class T>
void AdvertisingController<T>::OnRespond(IAdvertisingService* service, AdModule module, int32_t delay,
                                         AdActionResultType result, const std::string& errorDescription,
                                         const std::string& adIdentifier) {
    // Only a successful load changes the identifier; a failed one leaves that of the last success
    // in place. A network still pending has no entry in the list, so its identifier is not
    // recorded.
    if (result == AdActionResultType::Success) {
        for (const ServiceInfoPtr& info : advertisingServiceInfos_)
            if (info->advertisingService.get() == service) info->unitId = adIdentifier;
    }
    // Cross promotion skips the analytics only; the log line and the event below still go out for
    // it.
    if (!IsCrossPromo(*service))
        analyticsTracker_->SendAdRespond(*service, module, delay, result, errorDescription, adIdentifier);
    CustomDebug::Log(
        lang::Format("On {0} AdRespond: AdType = {1}; ", service->ServiceName(), ModuleName(module)) +
        lang::Format("AdId = {0}; Result = {1}; ", adIdentifier, ResultName(result)) +
        lang::Format("Error: {0}; Delay = {1}", errorDescription, delay));
    onAdRespond_.Raise(module, delay, result, errorDescription, adIdentifier);
}

template <class T>
void AdvertisingController<T>::AdvertisingService_OnAdShow(IAdvertisingService* service, AdModule module,
                                                           AdActionResultType result, int32_t delay,
                                                           const std::string& errorDescription,
                                                           const std::string& adIdentifier) {
    if (!IsCrossPromo(*service))
        analyticsTracker_->SendAdShow(*service, module, result, delay, errorDescription, adIdentifier,
                                      advertisingPlacement_);
    // Only Error ends the show here. After any other result the flag and the callback stay until
    // the hide report.
    if (result == AdActionResultType::Error) {
        isShowing_ = false;
        // On a failed show the caller is answered before the event is raised, the reverse of the
        // order in OnHide.
        AnswerStoredCallback(AdActionResultType::Error);
    }
    CustomDebug::Log(
        lang::Format("On {0} AdShow: AdType = {1}; ", service->ServiceName(), ModuleName(module)) +
        lang::Format("AdId = {0}; Result = {1}; ", adIdentifier, ResultName(result)) +
        lang::Format("Error: {0}; Delay = {1}", errorDescription, delay));
    // The placement comes from the controller, not from the report: networks know the ad unit,
    // while the placement is what the caller named when asking.
    onAdShow_.Raise(module, result, delay, errorDescription, adIdentifier, advertisingPlacement_);
}

template <class T>
void AdvertisingController<T>::OnHide(IAdvertisingService* service, AdModule module,
                                      AdActionResultType result, const std::string& errorDescription,
                                      const std::string& adIdentifier) {
    // Cleared before the event and the callback, so a listener that asks for the next
    // advertisement from either is not refused with "AdIsShowing".
    isShowing_ = false;
    CustomDebug::Log(
        lang::Format("On {0} AdHide: AdType = {1}; ", service->ServiceName(), ModuleName(module)) +
        lang::Format("AdId = {0}; Result = {1}; Error: {2};", adIdentifier, ResultName(result),
                     errorDescription));
    // The manager learns of the close before the caller does.
    onAdHide_.Raise(module, result, errorDescription, adIdentifier);
    // The network's result is passed on unchanged, so the caller can tell how the advertisement
    // ended.
    AnswerStoredCallback(result);
}

template <class T>
void AdvertisingController<T>::OnClick(IAdvertisingService* service, AdModule module,
                                       const std::string& adIdentifier) {
    if (!IsCrossPromo(*service))
        analyticsTracker_->SendAdClick(*service, module, adIdentifier, advertisingPlacement_);
    CustomDebug::Log(
        lang::Format("On {0} AdClick: AdType = {1}; ", service->ServiceName(), ModuleName(module)) +
        "AdId = " + adIdentifier + ";");
    onAdClick_.Raise(module, adIdentifier, advertisingPlacement_);
}

template <class T>
void AdvertisingController<T>::OnExpire(IAdvertisingService* service, AdModule module, int32_t delay,
                                        const std::string& adIdentifier) {
    // Expiry is only recorded and logged: no event is raised and the showing state is untouched.
    analyticsTracker_->SendAdExpire(*service, module, delay, adIdentifier);
    CustomDebug::Log(
        "On " + service->ServiceName() + " AdExpire: " +
        lang::Format("AdType = {0}; AdId = {1}; Delay = {2}", ModuleName(module), adIdentifier, delay));
}

template <class T>
void AdvertisingController<T>::OnImpressionData(IAdvertisingService* service, AdModule module,
                                                const std::string& json, const std::string& adIdentifier,
                                                float revenue) {
    analyticsTracker_->SendImpressionDataReceive(*service, module, json, adIdentifier, revenue);
    CustomDebug::Log("On " + service->ServiceName() + " ImpressionDataReceive: " +
                     lang::Format("AdType = {0}; AdId = {1};", ModuleName(module), adIdentifier));
}

// ================================================================================== showing

template <class T>
bool AdvertisingController<T>::FindReady(const std::function<bool(T&)>& ready, ServiceInfoPtr& asked) const {
    // `asked` follows the loop. With networks A, B and C and only B ready, it ends as B and C is
    // not asked; with none ready it ends as C, which gives a refusal a network to be reported
    // under.
    asked = nullptr;
    for (const ServiceInfoPtr& info : advertisingServiceInfos_) {
        asked = info;
        if (ready(*info->controlledElement)) return true;
    }
    return false;
}

// Decides between one show and three refusals, tested in order: something is on screen, no network
// is up, nothing is loaded. A refusal leaves the placement and the stored callback of the current
// advertisement untouched.
template <class T>
void AdvertisingController<T>::ShowFullScreen(const std::string& placement, ResultCallback callback,
                                              const std::function<bool(T&)>& ready,
                                              const std::function<void(T&)>& show) {
    ServiceInfoPtr info;
    // Asked before the showing test so that a refusal for "AdIsShowing" also has a network for its
    // availability report.
    bool isReady = FindReady(ready, info);
    std::string error;
    if (isShowing_) {
        error = "AdIsShowing";
    } else if (advertisingServiceInfos_.empty()) {
        error = "NoAdServiceAvailable";
    } else if (isReady) {
        advertisingPlacement_ = placement;
        // The callback is moved only on this path, which returns; the refusals below still hold it
        // and can call it.
        advertisingHideCallback_ = std::move(callback);
        // Placement, callback and flag are all set before the module is told to show, so its
        // reports find them in place.
        isShowing_ = true;
        SendAdAvailabilityCheck(placement, true, info, "");
        show(*info->controlledElement);
        return;
    } else {
        error = "NoAdAvailable";
    }
    SendAdAvailabilityCheck(placement, false, info, error);
    // A refused caller is answered at once, inside this call, and never through the stored
    // callback.
    if (callback) callback(AdActionResultType::NotAvailable);
}

// Answers the callback given to this call; the one stored by the show is left for the module's own
// report.
template <class T>
void AdvertisingController<T>::HideFullScreen(const ResultCallback& callback, const char* message) {
    isShowing_ = false;
    if (callback) callback(AdActionResultType::Error);
    CustomDebug::LogError(message);
}

template <class T>
void AdvertisingController<T>::SendAdAvailabilityCheck(const std::string& placement, bool isAvailable,
                                                       const ServiceInfoPtr& info,
                                                       const std::string& errorDescription) const {
    // `info` is null when no network has come up, so a "NoAdServiceAvailable" refusal sends no
    // analytics.
    if (!info) return;
    analyticsTracker_->SendAdAvailabilityCheck(*info->advertisingService, info->controlledElement->Module(),
                                               isAvailable, placement, errorDescription);
}

template <class T>
void AdvertisingController<T>::AnswerStoredCallback(AdActionResultType result) {
    // The member is emptied before the call. A callback that starts another show can then store
    // its own callback without losing it, and a second report finds nothing to answer.
    if (ResultCallback callback = std::exchange(advertisingHideCallback_, nullptr)) callback(result);
}

// The template bodies live in this .cpp, so each module type needs its line here; a controller of
// another type would fail to link.
template class AdvertisingController<InterstitialModuleImplementor>;
template class AdvertisingController<RewardedVideoModuleImplementor>;
template class AdvertisingController<BannerModuleImplementor>;
template class AdvertisingController<CrossPromoModuleImplementor>;

}  // namespace services

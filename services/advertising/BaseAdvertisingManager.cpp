/*
 * Routes show, hide and lock requests to the controller of the format concerned and passes the
 * controllers' reports on as events. InitializeBase has to run before requests can succeed: it
 * fills the rule library, then the placement table built on it, and starts the networks last. A
 * show request passes the connection check and the placement table before a full-screen controller
 * is called. The banner is handled differently: a request only records that it is wanted, and
 * UpdateBannerVisibility decides, then and at later events, whether it is up. The lock reasons act
 * through the availability conditions registered here as rules.
 */
#include "services/advertising/BaseAdvertisingManager.h"

#include <algorithm>
#include <typeinfo>

#include "framework/android/ReachabilityHandler.h"
#include "framework/util/CustomDebug.h"
#include "platform/engine/device/Application.h"
#include "platform/lang/StringFormat.h"
#include "services/advertising/AdAvailabilityParameterType.h"
#include "services/advertising/AdPlacementBuilder.h"
#include "services/advertising/AdPlacementsConfiguration.h"
#include "services/advertising/AdvertisingNames.h"
#include "services/advertising/AdvertisingReports.h"

namespace services {

using framework::AdActionResultType;
using framework::AdModule;
using framework::CustomDebug;

namespace {

// Compared with the registeredBy column of the configuration, so this class registers its own rows
// and passes over those of other layers.
constexpr const char* kLayer = "BaseAdvertisingManager";

void LogNotImplemented(AdModule module) {
    CustomDebug::LogErrorFormat("{0} is not implemented!", ModuleName(module));
}

bool IsFullScreenFormat(AdModule module) {
    return module == AdModule::RewardedVideo || module == AdModule::Interstitial;
}

void Answer(const framework::IAdvertisingManager::ResultCallback& callback, AdActionResultType result) {
    if (callback) callback(result);
}

}  // namespace

// Indexing the map creates an empty reason list for each of the three formats. LockAd and UnlockAd
// accept only formats that have an entry, so a format missing here can't be locked.
BaseAdvertisingManager::BaseAdvertisingManager() {
    lockAdReasons_[AdModule::Banner];
    lockAdReasons_[AdModule::Interstitial];
    lockAdReasons_[AdModule::RewardedVideo];
    SubscribeController(interstitialController_);
    SubscribeController(rewardedVideoController_);
    SubscribeController(bannerController_);
    SubscribeController(crossPromoController_);
}

BaseAdvertisingManager::~BaseAdvertisingManager() = default;

// The lambdas capture this, so the subscriptions must not outlive the manager. The set that holds
// them is the last member declared and is therefore destroyed first, while the controllers still
// exist. The respond, show and hide handlers are virtual, so a derived class's override receives
// the reports.
template <class Controller>
void BaseAdvertisingManager::SubscribeController(Controller& controller) {
    controllerSubscriptions_.Add(controller.OnAdRespond().Subscribe(
        [this](AdModule m, int32_t delay, AdActionResultType r, std::string error, std::string id) {
            Controller_OnAdRespond(m, delay, r, error, id);
        }));
    controllerSubscriptions_.Add(controller.OnAdShow().Subscribe(
        [this](AdModule m, AdActionResultType r, int32_t delay, std::string error, std::string id,
               std::string placement) { Controller_OnAdShow(m, r, delay, error, id, placement); }));
    controllerSubscriptions_.Add(
        controller.OnAdHide().Subscribe([this](AdModule m, AdActionResultType r, std::string error,
                                               std::string id) { Controller_OnAdHide(m, r, error, id); }));
    controllerSubscriptions_.Add(
        controller.OnAdClick().Subscribe([this](AdModule m, std::string id, std::string placement) {
            Controller_OnAdClick(m, id, placement);
        }));
}

// ================================================================================== start-up

void BaseAdvertisingManager::InitializeBase(
    const std::vector<std::shared_ptr<framework::IAdvertisingService>>& adServices,
    const std::vector<framework::AdAvailabilityParameter>& adAvailabilityParameters,
    const std::vector<framework::AdPlacementModel>& advertisingPlacements) {
    // Null entries and networks that don't support this platform are dropped here, so neither the
    // controllers nor the start-up at the end see them.
    std::vector<std::shared_ptr<framework::IAdvertisingService>> supported;
    for (const auto& service : adServices)
        if (service && service->IsSupportedByCurrentPlatform()) supported.push_back(service);
    interstitialController_.Initialize(supported, analyticsTracker_);
    bannerController_.Initialize(supported, analyticsTracker_);
    rewardedVideoController_.Initialize(supported, analyticsTracker_);
    crossPromoController_.Initialize(supported, analyticsTracker_);
    // Rules go in before placements because the placement builder works from the rule library.
    // Both fill steps are virtual, so a derived class can add rows of its own layer at the same
    // point in the order.
    FillPreDefinedAvailabilityParameters();
    availabilityParametersLib_.Add(adAvailabilityParameters);
    FillPreDefinedPlacements();
    AdPlacementBuilder builder(availabilityParametersLib_, adPlacementsController_);
    for (const auto& model : advertisingPlacements)
        adPlacementsController_.AddPlacement(builder.CreatePlacementSpec(model));
    // Starting the networks comes last, when the controllers have their lists and the rules and
    // placements are registered.
    ServicesInitializer::Initialize(
        std::vector<std::shared_ptr<framework::IInitializable>>(supported.begin(), supported.end()));
}

// Offers conditions by name; one takes effect only if a configuration rule row of this layer
// refers to it. The names are matched as text, so renaming one here without changing the
// configuration drops the rule with an error log.
void BaseAdvertisingManager::FillPreDefinedAvailabilityParameters() {
    RegisterConfiguredRules(
        kLayer,
        {{"IsInterstitialAvailable", [this](const std::string& p) { return IsInterstitialAvailable(p); }},
         {"IsBannerAvailable", [this](const std::string& p) { return IsBannerAvailable(p); }},
         {"IsRewardedVideoAvailable", [this](const std::string& p) { return IsRewardedVideoAvailable(p); }},
         {"IsCrossPromoInterstitialAvailable",
          [this](const std::string& p) { return IsCrossPromoInterstitialAvailable(p); }}});
}

void BaseAdvertisingManager::FillPreDefinedPlacements() {
    // No checkers are offered at this layer, so a row of this layer that names one is logged and
    // left out, while a row with an empty checker is registered.
    RegisterConfiguredPlacements(kLayer, {});
}

void BaseAdvertisingManager::RegisterConfiguredRules(std::string_view layer, const Conditions& conditions) {
    for (const auto& row : AdPlacementsConfiguration::Instance()->rules) {
        if (row.registeredBy != layer) continue;
        auto condition = conditions.find(row.condition);
        if (condition == conditions.end()) {
            CustomDebug::LogError(
                lang::Format("AdPlacementsConfiguration: the {0} rule '{1}' names the condition '{2}', "
                             "which {3} does not have; the rule is left out",
                             ModuleName(row.module), row.name, row.condition, row.registeredBy));
            // One bad row costs only itself; the loop goes on to the rows after it.
            continue;
        }
        availabilityParametersLib_.Add(
            framework::AdAvailabilityParameter(row.module, row.name, condition->second, row.priority));
    }
}

void BaseAdvertisingManager::RegisterConfiguredPlacements(std::string_view layer,
                                                          const Conditions& checkers) {
    AdPlacementBuilder builder(availabilityParametersLib_, adPlacementsController_);
    for (const auto& row : AdPlacementsConfiguration::Instance()->placements) {
        if (row.registeredBy != layer) continue;
        // Stays empty for a row that names no checker, and the model is built with it as it is.
        framework::AdPlacementModel::AvailabilityChecker checker;
        if (!row.checker.empty()) {
            auto found = checkers.find(row.checker);
            if (found == checkers.end()) {
                CustomDebug::LogError(
                    lang::Format("AdPlacementsConfiguration: the {0} placement '{1}' names the "
                                 "checker '{2}', which {3} does not have; the placement is left out",
                                 ModuleName(row.module), row.name, row.checker, row.registeredBy));
                continue;
            }
            checker = found->second;
        }
        framework::AdPlacementModel model(row.module, row.name, row.parent, row.rules, checker);
        // Building or adding a placement can throw. Catching inside the loop keeps one faulty row
        // from stopping the rows after it and the start of the networks.
        try {
            adPlacementsController_.AddPlacement(builder.CreatePlacementSpec(model));
        } catch (const lang::Exception& e) {
            CustomDebug::LogError(
                lang::Format("AdPlacementsConfiguration: the {0} placement '{1}' is left out: {2}",
                             ModuleName(row.module), row.name, std::string(e.what())));
        }
    }
}

void BaseAdvertisingManager::AvailableServices_OnCollectionChanged(const CollectionChange& change) {
    auto service = std::dynamic_pointer_cast<framework::IAdvertisingService>(change.service);
    // The collection can also hold services that are not ad networks; the cast gives null for
    // those and they are ignored.
    if (!service) return;
    const framework::IAdvertisingService& network = *service;  // clang refuses a call inside typeid
    // The reference is to a polymorphic object, so typeid yields the network's concrete class and
    // not the interface. A second network of the same class would replace the first under this
    // key.
    std::type_index type(typeid(network));
    std::lock_guard lock(servicesMutex_);
    if (change.action == CollectionChange::Action::Add)
        availableAdvertisingServices_[type] = service;
    else
        availableAdvertisingServices_.erase(type);
}

// Finds a network by its exact concrete class, the key stored by
// AvailableServices_OnCollectionChanged. Asking for a base class or an interface therefore finds
// nothing, even when a network deriving from it has started.
lang::ObjectPtr BaseAdvertisingManager::GetService(const lang::Type& serviceType) {
    std::shared_ptr<framework::IAdvertisingService> service;
    {
        // The lock covers only the lookup. The copied shared pointer keeps the network alive
        // afterwards, even if it is removed from the map on another thread, and the logging and
        // the cast run without the lock.
        std::lock_guard lock(servicesMutex_);
        // A type without a C++ counterpart can't be a key, so it takes the same path as a network
        // that isn't there.
        auto found = serviceType.CppType()
                         ? availableAdvertisingServices_.find(std::type_index(*serviceType.CppType()))
                         : availableAdvertisingServices_.end();
        if (found != availableAdvertisingServices_.end()) service = found->second;
    }
    if (!service) {
        CustomDebug::LogErrorFormat("Service with type {0} is empty", serviceType.Name());
        return {};
    }
    return lang::ObjectPtr(service).CastTo(serviceType);
}

// ================================================================================== queries

bool BaseAdvertisingManager::IsFullScreenAdShowing() const {
    return interstitialController_.IsShowing() || rewardedVideoController_.IsShowing() ||
           crossPromoController_.IsShowing();
}

bool BaseAdvertisingManager::IsAdModuleByPlacementAvailable(AdModule adModule,
                                                            const std::string& placementName) {
    if (adModule != AdModule::RewardedVideo && adModule != AdModule::Interstitial &&
        adModule != AdModule::Banner) {
        LogNotImplemented(adModule);
        return false;
    }
    // This applies to the banner too: while a full-screen advertisement shows, any
    // UpdateBannerVisibility call ends in a hide.
    if (IsFullScreenAdShowing()) return false;
    return adPlacementsController_.IsAdModuleByPlacementAvailable(adModule, placementName);
}

bool BaseAdvertisingManager::IsInterstitialAvailable(const std::string&) {
    return !IsFullScreenAdShowing() && !IsLocked(AdModule::Interstitial) &&
           interstitialController_.IsInterstitialAvailable();
}

bool BaseAdvertisingManager::IsRewardedVideoAvailable(const std::string&) {
    return !IsFullScreenAdShowing() && !IsLocked(AdModule::RewardedVideo) &&
           rewardedVideoController_.IsRewardedVideoAvailable();
}

// The showing and lock tests run first and cut the check short, which matters because asking the
// controller sends an availability report for each network asked. The placement name goes only
// into those reports and doesn't affect the answer.
bool BaseAdvertisingManager::IsBannerAvailable(const std::string& placementName) {
    BannerController::ServiceInfoPtr unused;
    return !IsFullScreenAdShowing() && !IsLocked(AdModule::Banner) &&
           bannerController_.IsBannerAvailable(placementName, unused);
}

// Shares the interstitial's locks, as cross-promotion has no reason list of its own. Unlike the
// other three conditions, it doesn't test for a full-screen advertisement already showing.
bool BaseAdvertisingManager::IsCrossPromoInterstitialAvailable(const std::string& placementName) {
    CrossPromoController::ServiceInfoPtr unused;
    return !IsLocked(AdModule::Interstitial) &&
           crossPromoController_.IsInterstitialAvailable(placementName, unused);
}

bool BaseAdvertisingManager::IsLocked(AdModule adModule) const {
    auto found = lockAdReasons_.find(adModule);
    // A format without an entry counts as unlocked, the same as one with an empty list.
    return found != lockAdReasons_.end() && !found->second.empty();
}

std::vector<std::string> BaseAdvertisingManager::LockReasons(AdModule adModule) const {
    auto found = lockAdReasons_.find(adModule);
    return found == lockAdReasons_.end() ? std::vector<std::string>{} : found->second;
}

// ================================================================================== requests

void BaseAdvertisingManager::TryShowAdByModule(AdModule module, const std::string& adShowingPlacement,
                                               ResultCallback callback) {
    // The two connection readings have different uses: this one decides whether a request is
    // refused, while isConnected below is only a value passed to the reports.
    bool isOffline = framework::ReachabilityHandler::Instance().GetNetworkStatus() ==
                     framework::NetworkStatus::NotReachable;
    if (module == AdModule::Banner) {
        // A loaded banner is shown even offline; the caller hears one answer: the checks' when they fail,
        // else the banner's own.
        std::optional<AdActionResultType> answer;
        if (isOffline)
            answer = AdActionResultType::NoInternet;
        else if (!IsAdModuleByPlacementAvailable(module, adShowingPlacement))
            answer = AdActionResultType::NotAvailable;
        // The show step runs even when the checks have failed, because it is what records the
        // banner as wanted and stores its placement for later updates. It gets no callback in that
        // case, so the answer below is the only one. Example: offline with a loaded, allowed
        // banner, the banner appears and the caller hears NoInternet.
        ShowAdByModule(module, adShowingPlacement, answer ? nullptr : callback);
        if (answer) Answer(callback, *answer);
        return;
    }
    bool isConnected =
        engine::Application::InternetReachability() != engine::NetworkReachability::NotReachable;
    // Any format but the interstitial gets "rewarded" here; that does no harm because the value is
    // used only behind IsFullScreenFormat.
    std::string adType = module == AdModule::Interstitial ? "interstitial" : "rewarded";
    if (isOffline) {
        if (IsFullScreenFormat(module))
            AdvertisingReports::VideoAdsAvailable(adShowingPlacement, adType, "not_available", isConnected);
        SendAvailabilityCheck(module, adShowingPlacement, AdAvailabilityErrorType::NoInternet);
        Answer(callback, AdActionResultType::NoInternet);
        return;
    }
    // A format outside the three supported ones also ends here: the query logs it and returns
    // false, so the caller hears NotAvailable and nothing is shown.
    if (!IsAdModuleByPlacementAvailable(module, adShowingPlacement)) {
        SendAvailabilityCheck(module, adShowingPlacement, AdAvailabilityErrorType::NoAdAvailable);
        Answer(callback, AdActionResultType::NotAvailable);
        return;
    }
    if (IsFullScreenFormat(module)) {
        AdvertisingReports::VideoAdsAvailable(adShowingPlacement, adType, "success", isConnected);
        AdvertisingReports::VideoAdsStarted(adShowingPlacement, adType, "start", isConnected);
    }
    ShowAdByModule(module, adShowingPlacement, std::move(callback));
}

void BaseAdvertisingManager::ShowAdByModule(AdModule module, const std::string& placement,
                                            ResultCallback callback) {
    // Raised before anything changes on screen, and for a banner request even if no banner can be
    // shown.
    onAdBeforeShow_.Raise(module);
    switch (module) {
        case AdModule::RewardedVideo:
            // Takes the banner down without clearing isNeedShowBanner_, so Controller_OnAdHide can
            // bring it back when the full-screen advertisement closes. Going through
            // TryHideAdByModule instead would lose the wish for it.
            bannerController_.HideBanner(nullptr);
            rewardedVideoController_.ShowVideo(placement, std::move(callback));
            return;
        case AdModule::Interstitial:
            bannerController_.HideBanner(nullptr);
            interstitialController_.ShowInterstitial(placement, std::move(callback));
            return;
        case AdModule::Banner:
            // Both values are stored before the visibility check, so a banner that can't be shown
            // now is tried again at this placement on the next update.
            isNeedShowBanner_ = true;
            bannerController_.SetAdvertisingPlacement(placement);
            UpdateBannerVisibility(bannerController_.AdvertisingPlacement(), std::move(callback));
            return;
        default:
            LogNotImplemented(module);
    }
}

void BaseAdvertisingManager::SendAvailabilityCheck(AdModule module, const std::string& placement,
                                                   std::string_view errorDescription) {
    std::string error(errorDescription);
    if (module == AdModule::Interstitial) {
        InterstitialController::ServiceInfoPtr info;
        // Called for the network it puts into info; the returned answer is dropped. The report
        // says false whatever that answer was, since the request isn't being shown.
        interstitialController_.IsInterstitialAvailable(info);
        interstitialController_.SendAdAvailabilityCheck(placement, false, info, error);
    } else if (module == AdModule::RewardedVideo) {
        RewardedVideoController::ServiceInfoPtr info;
        rewardedVideoController_.IsRewardedVideoAvailable(info);
        rewardedVideoController_.SendAdAvailabilityCheck(placement, false, info, error);
    }
}

// Can be called at any moment and repeatedly: with the banner already up, the show leaves it in
// place, and with none up, the hide does nothing. The callback is used only by the show; the hide
// branch doesn't call it, which is why TryShowAdByModule answers failed checks itself. The wanted
// flag is read here but not changed, so a banner hidden by a lock can return after the unlock.
void BaseAdvertisingManager::UpdateBannerVisibility(const std::string& placement, ResultCallback callback) {
    if (isNeedShowBanner_ && IsAdModuleByPlacementAvailable(AdModule::Banner, placement))
        bannerController_.ShowBanner(placement, std::move(callback));
    else
        bannerController_.HideBanner(nullptr);
}

void BaseAdvertisingManager::TryHideAdByModule(AdModule module, ResultCallback callback) {
    switch (module) {
        case AdModule::Banner:
            // Cleared first, so no later unlock, load or full-screen close brings the banner back
            // until it is requested again.
            isNeedShowBanner_ = false;
            bannerController_.HideBanner(callback);
            return;
        case AdModule::RewardedVideo:
            rewardedVideoController_.HideRewardedVideo(callback);
            return;
        case AdModule::Interstitial:
            interstitialController_.HideInterstitial(callback);
            return;
        default:
            LogNotImplemented(module);
    }
}

void BaseAdvertisingManager::LockAd(AdModule adModule, const std::string& reason) {
    auto found = lockAdReasons_.find(adModule);
    if (found == lockAdReasons_.end()) {
        LogNotImplemented(adModule);
        return;
    }
    found->second.push_back(reason);
    // Only the banner is re-evaluated at once. A lock on a full-screen format affects later
    // availability checks and doesn't close an advertisement already on screen.
    if (adModule == AdModule::Banner)
        UpdateBannerVisibility(bannerController_.AdvertisingPlacement(), nullptr);
}

void BaseAdvertisingManager::UnlockAd(AdModule adModule, const std::string& reason) {
    auto found = lockAdReasons_.find(adModule);
    if (found == lockAdReasons_.end()) {
        LogNotImplemented(adModule);
        return;
    }
    auto& reasons = found->second;
    // Removes one occurrence: from shop, tutorial, shop, unlocking shop leaves tutorial, shop, and
    // the format stays locked. A reason that isn't in the list changes nothing.
    if (auto it = std::find(reasons.begin(), reasons.end(), reason); it != reasons.end()) reasons.erase(it);
    if (adModule == AdModule::Banner)
        UpdateBannerVisibility(bannerController_.AdvertisingPlacement(), nullptr);
}

// ================================================================================== controller reports

void BaseAdvertisingManager::Controller_OnAdRespond(AdModule module, int32_t, AdActionResultType result,
                                                    const std::string&, const std::string&) {
    // A banner that was wanted before any was loaded gets its chance here. The update runs before
    // the event is raised, so subscribers see its outcome.
    if (module == AdModule::Banner && result == AdActionResultType::Success)
        UpdateBannerVisibility(bannerController_.AdvertisingPlacement(), nullptr);
    onAdRespond_.Raise(module, result);
}

void BaseAdvertisingManager::Controller_OnAdShow(AdModule module, AdActionResultType result, int32_t,
                                                 const std::string&, const std::string&, const std::string&) {
    onAdShow_.Raise(module, result);
}

void BaseAdvertisingManager::Controller_OnAdHide(AdModule module, AdActionResultType result,
                                                 const std::string&, const std::string&) {
    // Brings back a wanted banner that ShowAdByModule took down. This works only if the closing
    // controller no longer counts as showing at this point, because IsAdModuleByPlacementAvailable
    // refuses every format while IsFullScreenAdShowing is true. The result isn't looked at, so a
    // close reported as failed triggers the update too.
    if (IsFullScreenFormat(module)) UpdateBannerVisibility(bannerController_.AdvertisingPlacement(), nullptr);
    onAdHide_.Raise(module, result);
}

void BaseAdvertisingManager::Controller_OnAdClick(AdModule module, const std::string&, const std::string&) {
    // Only the format is passed on; the advertisement's identifier and placement stop here.
    onAdClick_.Raise(module);
}

}  // namespace services

/*
 * Sets up advertising from the game's settings and decides when an advertisement may be shown.
 * InitializeService fetches the settings, and Initialize stores the game data and the A/B records
 * before it starts the base. The named rules registered here read that stored data each time they
 * are evaluated, so a new level or purchase counts at once. Requests for interstitials pass
 * through a choice between cross promotion and the ordinary networks. Show and hide reports feed
 * back into the rules through the interstitial count and the time of the last close, and they also
 * block and unblock the sound.
 */
#include "services/advertising/AdvertisingManager.h"

#include <map>

#include "framework/abstractions/AdPlacementType.h"
#include "framework/abstractions/IAbTestRewardSettingsData.h"
#include "framework/abstractions/IAdvertisingManagerSettings.h"
#include "framework/android/QroApplicationStateRegister.h"
#include "framework/scheduling/Scheduler.h"
#include "framework/services/InitQueueServiceAttribute.h"
#include "framework/services/Services.h"
#include "framework/util/CustomDebug.h"
#include "platform/lang/Clock.h"
#include "platform/lang/StringFormat.h"
#include "services/advertising/AdAvailabilityParameterType.h"
#include "services/advertising/InactivityTimer.h"

namespace services {

using framework::AdActionResultType;
using framework::AdModule;
using framework::CustomDebug;
using framework::InitializationStatus;

namespace {

// The layer name handed over with both the rules and the placements registered below.
constexpr const char* kLayer = "AdvertisingManager";

}  // namespace

// The type name is a literal, so renaming the C++ class does not change the name it is registered
// under.
void DescribeType(lang::TypeBuilder<BaseAdvertisingManager>& t) {
    t.Named("Modules.Advertising.BaseAdvertisingManager").Interface<framework::IAdvertisingManager>();
}

// The queue attribute carries the start order and the interface the manager is started as, so it
// is placed in the start-up queue as IAdvertisingManager and not as this class.
void DescribeType(lang::TypeBuilder<AdvertisingManager>& t) {
    t.Named("Modules.Advertising.AdvertisingManager")
        .Base<BaseAdvertisingManager>()
        .Interface<framework::IInitializableService>()
        .Attribute(framework::InitQueueServiceAttribute::Key,
                   framework::InitQueueServiceAttribute(AdvertisingManager::InitializationOrder,
                                                        lang::TypeOf<framework::IAdvertisingManager>()));
}

AdvertisingManager::AdvertisingManager() = default;

// The background handler is not removed: the register may be gone when the container lets the manager go
// at exit; the handler does nothing once the manager is.
AdvertisingManager::~AdvertisingManager() = default;

// Goes through the service container, so callers share the registered manager and get it as its
// interface.
std::shared_ptr<framework::IAdvertisingManager> AdvertisingManager::Instance() {
    return framework::Services::AdvertisingManager();
}

// ================================================================================== start-up

void AdvertisingManager::InitializeService(host::IServiceContainer& container,
                                           CompleteCallback onCompleteCallback,
                                           ErrorCallback onErrorCallback) {
    auto settings = container.GetService<framework::IAdvertisingManagerSettings>();
    // Without settings there is nothing to start from: the failure is reported at once and
    // Initialize is not reached.
    if (!settings) {
        if (onErrorCallback) onErrorCallback(*this, InitializationStatus::Failed);
        return;
    }
    // Subscribed before Initialize is called, so an outcome raised during that call is not missed.
    initializedSubscription_ =
        OnInitialized().Subscribe([this, onCompleteCallback, onErrorCallback](InitializationStatus status) {
            // Dropped first, so the start-up queue gets one answer even if the event is raised
            // again.
            initializedSubscription_.Reset();
            CustomDebug::Log(lang::Format("Advertising manager started: {0} of its ad networks are up ({1})",
                                          AvailableServices().size(),
                                          framework::InitializationStatusName(status)));
            // None counts as a completed start just as Success does, so start-up goes on without
            // advertising being fully up.
            if (status == InitializationStatus::None || status == InitializationStatus::Success) {
                if (onCompleteCallback) onCompleteCallback();
            } else if (status == InitializationStatus::Failed) {
                if (onErrorCallback) onErrorCallback(*this, InitializationStatus::Failed);
            }
        });
    Initialize(settings->AdServices(), settings->AdvertisingInfo(), settings->AbTestData(),
               settings->AdAvailabilityParameters(), settings->AdvertisingPlacements());
}

void AdvertisingManager::Initialize(
    std::vector<std::shared_ptr<framework::IAdvertisingService>> adServices,
    std::shared_ptr<framework::IAdvertisingNecessaryInfo> advertisingInfo,
    std::vector<std::shared_ptr<framework::IAdvertisingAbTestData>> abTestData,
    std::vector<framework::AdAvailabilityParameter> adAvailabilityParameters,
    std::vector<framework::AdPlacementModel> advertisingPlacements) {
    framework::Scheduler::Instance();  // made here, on the main thread, before a network report needs it
    // The register's handler captures a raw `this`; the weak token tells it whether the manager
    // still exists.
    std::weak_ptr<int> alive = alive_;
    framework::QroApplicationStateRegister::AddOnApplicationEnteredBackground(
        [this, alive](bool enteredBackground) {
            if (!alive.expired()) OnApplicationEnteredBackground(enteredBackground);
        });

    // May be null. Then there are no subscriptions, and the rules that need the game data log an
    // error and work with a refusal or a level of 0.
    advertisingNecessaryInfo_ = std::move(advertisingInfo);
    if (advertisingNecessaryInfo_) {
        // Both hides also stop wanting the banner, until a load or a level change asks for it again.
        infoSubscriptions_.Add(advertisingNecessaryInfo_->OnPersonalDataDeletingDetect().Subscribe(
            [this] { TryHideAdByModule(AdModule::Banner, nullptr); }));
        // A purchase hides the banner only if it makes the "Default" placement unavailable; other
        // purchases leave the banner as it is.
        infoSubscriptions_.Add(advertisingNecessaryInfo_->OnPurchasesListUpdate().Subscribe([this] {
            if (!IsAdModuleByPlacementAvailable(AdModule::Banner, "Default"))
                TryHideAdByModule(AdModule::Banner, nullptr);
        }));
        // The new level in the event is ignored, because the rules read the current one through
        // PlayerLevel when the show is asked for.
        infoSubscriptions_.Add(advertisingNecessaryInfo_->OnPlayerLevelUpdate().Subscribe(
            [this](int32_t) { TryShowAdByModule(AdModule::Banner, "Default", nullptr); }));
    }

    std::map<std::string, framework::AbTestRvSettings> rewardSettings;
    for (const auto& record : abTestData) {
        // One record may implement several of these interfaces, so each cast is tried on its own
        // and not as an either-or. For the pacing and cross-promotion data the last matching
        // record wins, unlike the reward settings, where the first one stays.
        if (auto pacing = std::dynamic_pointer_cast<IInGameAdvertisingAbTestData>(record))
            inGameAdvertisingAbTestData_ = pacing;
        if (auto rewards = std::dynamic_pointer_cast<framework::IAbTestRewardSettingsData>(record)) {
            for (const auto& placement : rewards->GetRewardsSettings()) {
                // try_emplace leaves an existing entry alone, so a placement set in two records
                // keeps the settings of the earlier one and the later ones are only logged.
                if (!rewardSettings.try_emplace(placement.PlacementName(), placement.RvSettings()).second)
                    CustomDebug::LogError("The rewarded placement " + placement.PlacementName() +
                                          " is set twice in the A/B records; the first settings are kept");
            }
        }
        if (auto crossPromo = std::dynamic_pointer_cast<framework::ICrossPromoAdvertisingAbTestData>(record))
            crossPromoAdvertisingAbTestData_ = crossPromo;
    }
    // Built even from an empty map: the controller then exists, but no placement is valid and
    // GetPlacementSettings returns defaults.
    adsRewardedVideoPlacementsController_.emplace(std::move(rewardSettings));

    // Comes last, because whatever the base starts may evaluate rules that read the data stored
    // above.
    InitializeBase(adServices, adAvailabilityParameters, advertisingPlacements);
}

// Adds this class's rules after the base's. Each rule is a name paired with a test that gets the
// placement, which none of the tests here uses. Missing pacing data makes the rules that need it
// answer no, so an incomplete setup shows fewer advertisements, not more.
void AdvertisingManager::FillPreDefinedAvailabilityParameters() {
    BaseAdvertisingManager::FillPreDefinedAvailabilityParameters();
    using Pacing = IInGameAdvertisingAbTestData;
    // Builds a rule from a pointer to a yes-or-no getter. Only the pointer is captured, so the
    // pacing record is looked up anew at each evaluation.
    auto flag = [this](bool (Pacing::*switchOf)() const) {
        return [this, switchOf](const std::string&) { return PacingFlag(switchOf); };
    };
    // The names are the keys by which rules are referred to, so changing one here breaks whatever
    // refers to it by the old text.
    RegisterConfiguredRules(
        kLayer,
        {{"PersonalDataNotDeleted", [this](const std::string&) { return IsPersonalDataNotDeleted(); }},
         {"MinLevelForBannerShowing",
          [this](const std::string&) {
              // The comparison is strict: with a minimum of 5, level 5 is still refused and level
              // 6 is the first to pass.
              IInGameAdvertisingAbTestData* pacing = PacingData();
              return pacing && pacing->MinLevelForBannerShowing() < PlayerLevel();
          }},
         {"MinLevelForInterstitialShowing",
          [this](const std::string&) {
              IInGameAdvertisingAbTestData* pacing = PacingData();
              return pacing && pacing->MinLevelForInterstitialShowing() < PlayerLevel();
          }},
         {"IsInterstitialDelayEnded", [this](const std::string&) { return IsInterstitialDelayEnded(); }},
         {"InactivityDelayEnded",
          [this](const std::string&) {
              IInGameAdvertisingAbTestData* pacing = PacingData();
              // Reaching the delay exactly is enough. A missing record is tested first, so the
              // delay is not read from null.
              return pacing && InactivityTime() >= pacing->DelayBetweenInactivityInterstitials();
          }},
         {"CrossPromoAbTestDataExist",
          [this](const std::string&) { return crossPromoAdvertisingAbTestData_ != nullptr; }},
         {"UpdateCrossPromoDailyData",
          [this](const std::string&) {
              // A rule kept for its effect: evaluating it refreshes the daily cross-promotion
              // data, and its constant true never blocks a placement. The daily limit rule reads
              // the count from the same controller, so it should see the data after this refresh.
              crossPromoController_.UpdateInterstitialDailyData();
              return true;
          }},
         {"CrossPromoPresentationOffset",
          [this](const std::string&) { return IsCrossPromoPresentationOffsetReached(); }},
         {"CrossPromoDailyLimit",
          [this](const std::string&) {
              if (!crossPromoAdvertisingAbTestData_) {
                  CustomDebug::LogError("Empty value for advertisingAbTestData.");
                  return false;
              }
              // With a maximum of 3, counts of 0, 1 and 2 pass and a count of 3 is refused. A
              // maximum of 0 turns cross-promotion interstitials off under this rule.
              return crossPromoController_.CountInterstitialShownPerDay() <
                     crossPromoAdvertisingAbTestData_->xPromoInterstitialMaxPerDay();
          }},
         {"Always", [](const std::string&) { return true; }},
         {"IsNeedShowInterstitialBeforeResult", flag(&Pacing::IsNeedShowInterstitialBeforeResult)},
         {"IsNeedShowInterstitialAfterResult", flag(&Pacing::IsNeedShowInterstitialAfterResult)},
         {"IsNeedShowInterstitialAfterBackground", flag(&Pacing::IsNeedShowInterstitialAfterBackground)},
         {"IsNeedShowInactivityInterstitial", flag(&Pacing::IsNeedShowInactivityInterstitial)},
         {"IsNeedShowSettingsOpenInterstitials", flag(&Pacing::IsNeedShowSettingsOpenInterstitials)},
         {"IsNeedShowSettingsCloseInterstitials", flag(&Pacing::IsNeedShowSettingsCloseInterstitials)},
         {"IsNeedShowGalleryOpenInterstitials", flag(&Pacing::IsNeedShowGalleryOpenInterstitials)},
         {"IsNeedShowGalleryCloseInterstitials", flag(&Pacing::IsNeedShowGalleryCloseInterstitials)},
         {"IsNeedShowInGameRestartInterstitial", flag(&Pacing::IsNeedShowInGameRestartInterstitial)},
         {"IsNeedShow9ChestInterstitial", flag(&Pacing::IsNeedShow9ChestInterstitial)},
         {"IsNeedShowInterstitialAfterSegment", flag(&Pacing::IsNeedShowInterstitialAfterSegment)}});
}

void AdvertisingManager::FillPreDefinedPlacements() {
    BaseAdvertisingManager::FillPreDefinedPlacements();
    // Available when the default cross-promotion placement is, whatever placement was asked about;
    // otherwise the answer is that of the ordinary interstitial for the asked placement.
    // GetPlacement may give null, which counts as not available.
    RegisterConfiguredPlacements(
        kLayer, {{"CrossPromoOrInterstitialAvailable", [this](const std::string& placement) {
                      std::string crossPromo(framework::AdPlacementType::DefaultCrossPromoPlacement);
                      auto spec = adPlacementsController_.GetPlacement(AdModule::Interstitial, crossPromo);
                      return (spec && spec->IsAvailable()) || IsInterstitialAvailable(placement);
                  }}});
}

// ================================================================================== rule inputs

framework::IAdvertisingNecessaryInfo* AdvertisingManager::NecessaryInfo() const {
    if (!advertisingNecessaryInfo_)
        CustomDebug::LogError(
            "Empty value for advertisingNecessaryInfo. You should call Initialize before use them.");
    // Returns null after logging, so callers have to test the result before using it.
    return advertisingNecessaryInfo_.get();
}

// The shared way to the pacing record for the rules. It logs on each call without one, and callers
// treat null as a refusal.
IInGameAdvertisingAbTestData* AdvertisingManager::PacingData() const {
    if (!inGameAdvertisingAbTestData_) CustomDebug::LogError("Empty value for inGameAdvertisingAbTestData.");
    return inGameAdvertisingAbTestData_.get();
}

bool AdvertisingManager::IsPersonalDataNotDeleted() const {
    framework::IAdvertisingNecessaryInfo* info = NecessaryInfo();
    // Without game data the answer is no: it is not assumed that the player's data is still there.
    return info && !info->IsPersonalDataDeleted();
}

int32_t AdvertisingManager::PlayerLevel() const {
    framework::IAdvertisingNecessaryInfo* info = NecessaryInfo();
    // The 0 used without game data is below any valid level, so GetPlacementSettings answers with
    // defaults.
    return info ? info->CurrentPlayerLevel() : 0;
}

bool AdvertisingManager::PacingFlag(bool (IInGameAdvertisingAbTestData::*flag)() const) const {
    IInGameAdvertisingAbTestData* pacing = PacingData();
    return pacing && (pacing->*flag)();
}

// Tells whether the next interstitial is one of those given to cross promotion: the first show
// number, then every offset-th one after it.
bool AdvertisingManager::IsCrossPromoPresentationOffsetReached() const {
    if (!crossPromoAdvertisingAbTestData_) {
        CustomDebug::LogError("Empty value for advertisingAbTestData.");
        return false;
    }
    // The count plus one is the number of the coming show. With a first number of 3 and an offset
    // of 2, two shows so far give n = 0 and pass, three give 1 and fail, and four give 2 and pass.
    // The cast comes before the addition, so the sum is made in 64 bits.
    int64_t n = static_cast<int64_t>(interstitialTimesShown_) + 1 -
                crossPromoAdvertisingAbTestData_->xPromoFirstInterstitialShowNumber();
    // The first show number is still ahead. A negative n must not reach the modulo, where -2 % 2
    // is 0 and would pass.
    if (n < 0) return false;
    int64_t offset = crossPromoAdvertisingAbTestData_->xPromoIntersititalPresentationOffset();
    // Also keeps a zero out of the modulo below, where it would be a division by zero.
    if (offset == 0) return n == 0;  // no step: only the first show number itself
    return n % offset == 0;
}

bool AdvertisingManager::IsInterstitialDelayEnded() const {
    IInGameAdvertisingAbTestData* pacing = PacingData();
    if (!pacing) return false;
    // Nothing full-screen has closed yet, so there is no pause to wait out and the first
    // interstitial may show right away.
    if (!lastInterstitialShowTime_) return true;
    // Measured on the monotonic clock, so changing the device's time neither shortens nor
    // lengthens the pause. With a delay of 30 and a close at second 100, the rule passes from
    // second 130.
    return lang::Clock::MonotonicSeconds() - *lastInterstitialShowTime_ >=
           static_cast<double>(pacing->DelayBetweenInterstitials());
}

float AdvertisingManager::InactivityTime() const {
    // Only looks for an existing timer: evaluating a rule must not create one. Without it the time
    // is 0, so any positive inactivity delay is not reached.
    InactivityTimer* timer = InactivityTimer::InstanceIfExist();
    return timer ? timer->InactivityTime() : 0.0f;
}

// ================================================================================== requests

void AdvertisingManager::TryShowAdByModule(AdModule module, const std::string& adShowingPlacement,
                                           ResultCallback callback) {
    // Only interstitials compete with cross promotion and wait for the delay; the other formats go
    // straight to the base.
    if (module != AdModule::Interstitial) {
        BaseAdvertisingManager::TryShowAdByModule(module, adShowingPlacement, std::move(callback));
        return;
    }
    std::string crossPromo(framework::AdPlacementType::DefaultCrossPromoPlacement);
    auto crossPromoPlacement = adPlacementsController_.GetPlacement(AdModule::Interstitial, crossPromo);
    // While the cross-promotion placement is available it takes the request over completely. The
    // asked placement must still be allowed, and if it is not, the caller gets NotAvailable with
    // no second try at an ordinary interstitial. The delay test further down is not applied on
    // this path.
    if (crossPromoPlacement && crossPromoPlacement->IsAvailable()) {
        if (IsAdModuleByPlacementAvailable(AdModule::Interstitial, adShowingPlacement)) {
            // This path bypasses the base's show, so the banner is taken down here before the
            // interstitial covers the screen.
            bannerController_.HideBanner(nullptr);
            crossPromoController_.ShowInterstitial(adShowingPlacement, std::move(callback));
        } else if (callback) {
            callback(AdActionResultType::NotAvailable);
        }
        return;
    }
    // Tested at the request itself, so the pause holds even for a placement whose configured rules
    // do not include the delay.
    if (IsInterstitialDelayEnded()) {
        BaseAdvertisingManager::TryShowAdByModule(module, adShowingPlacement, std::move(callback));
        return;
    }
    if (callback) callback(AdActionResultType::NotAvailable);
}

framework::RewardedVideoPlacementSettings AdvertisingManager::GetPlacementSettings(
    const std::string& placement) {
    int32_t level = PlayerLevel();
    // Filters out what the placements controller would throw for, an unknown placement or a level
    // of 0 or less, and returns a default record instead. Callers may therefore ask before
    // Initialize or before the level is known.
    if (!adsRewardedVideoPlacementsController_ ||
        !adsRewardedVideoPlacementsController_->IsValidPlacement(placement) || level <= 0)
        return {};
    return adsRewardedVideoPlacementsController_->GetPlacementSettings(placement, level);
}

void AdvertisingManager::CreateInactivityTimer(std::function<bool()> checkCondition) {
    InactivityTimer* timer = InactivityTimer::Instance();
    if (!timer) {
        CustomDebug::LogError("The inactivity timer could not be made; no inactivity interstitial is shown");
        return;
    }
    // Assigning replaces the earlier subscription, so calling this again does not make each tick
    // ask for two interstitials.
    inactivitySubscription_ =
        timer->OnUpdateInactivityTimer().Subscribe([this] { OnInactivityTimerUpdate(); });
    // Set after the subscription, and the condition is moved, so the timer becomes its holder.
    timer->SetUpdateTimerCondition(std::move(checkCondition));
}

void AdvertisingManager::OnInactivityTimerUpdate() {
    // Checked first because the callback below resets the timer on any answer: a tick with nothing
    // to show must leave the idle time running.
    if (!IsAdModuleByPlacementAvailable(AdModule::Interstitial, InactivityPlacement)) return;
    TryShowAdByModule(AdModule::Interstitial, InactivityPlacement, [](AdActionResultType) {
        // The timer is looked up again when the answer comes, since it may be gone by then. The
        // result is ignored, so a refusal, for example because the interstitial delay has not
        // ended, also restarts the idle count.
        if (InactivityTimer* timer = InactivityTimer::InstanceIfExist()) timer->ResetInactivityTimer();
    });
}

void AdvertisingManager::OnApplicationEnteredBackground(bool enteredBackground) {
    // Entering the background is reported on the Java thread while the main loop waits: nothing to do there.
    if (enteredBackground) return;
    // On the return to the foreground the show is handed to the scheduler and not made inside the
    // register's call. The token is tested again when the task runs, as the manager may have been
    // destroyed in between.
    std::weak_ptr<int> alive = alive_;
    framework::Scheduler::Instance()->CallMethodWithDelay(
        alive_,
        [this, alive] {
            if (!alive.expired()) TryShowAdByModule(AdModule::Interstitial, BackgroundPlacement, nullptr);
        },
        0.0f, false);
}

// ================================================================================== controller reports

void AdvertisingManager::Controller_OnAdRespond(AdModule module, int32_t delay, AdActionResultType result,
                                                const std::string& errorDescription,
                                                const std::string& adIdentifier) {
    BaseAdvertisingManager::Controller_OnAdRespond(module, delay, result, errorDescription, adIdentifier);
    // A loaded banner is shown without a request from the game. It still goes through the usual
    // path, so the rules of the "Default" placement can refuse it.
    if (module == AdModule::Banner && result == AdActionResultType::Success)
        TryShowAdByModule(AdModule::Banner, "Default", nullptr);
}

void AdvertisingManager::Controller_OnAdShow(AdModule module, AdActionResultType result, int32_t delay,
                                             const std::string& errorDescription,
                                             const std::string& adIdentifier,
                                             const std::string& advertisingPlacement) {
    BaseAdvertisingManager::Controller_OnAdShow(module, result, delay, errorDescription, adIdentifier,
                                                advertisingPlacement);
    // A failed show neither counts as an interstitial nor blocks the sound, so no hide is needed
    // to undo it.
    if (result != AdActionResultType::Success) return;
    // This count drives IsCrossPromoPresentationOffsetReached, which is why only shows that really
    // happened may raise it.
    if (module == AdModule::Interstitial) ++interstitialTimesShown_;
    if (module == AdModule::Interstitial || module == AdModule::RewardedVideo) SetSoundBlocked(true);
}

void AdvertisingManager::Controller_OnAdHide(AdModule module, AdActionResultType result,
                                             const std::string& errorDescription,
                                             const std::string& adIdentifier) {
    BaseAdvertisingManager::Controller_OnAdHide(module, result, errorDescription, adIdentifier);
    if (module == AdModule::Interstitial || module == AdModule::RewardedVideo) {
        // Set at the close and not at the show, so the time spent watching is not taken off the
        // pause. A rewarded video sets it too and so pushes back the next interstitial.
        lastInterstitialShowTime_ = lang::Clock::MonotonicSeconds();
        // Done for any result of the hide, so an advertisement that ended with an error does not
        // leave the game muted.
        SetSoundBlocked(false);
    }
}

void AdvertisingManager::SetSoundBlocked(bool isBlocked) {
    // Fetched on first use and kept. While the service is missing the pointer stays null, the call
    // does nothing, and the next one tries again.
    if (!soundManager_) soundManager_ = framework::Services::SoundManager();
    // Blocking and unblocking pass the same reason, so the unblock matches the block made by the
    // show.
    if (soundManager_) soundManager_->SetBlocked(isBlocked, SoundBlockReason);
}

}  // namespace services

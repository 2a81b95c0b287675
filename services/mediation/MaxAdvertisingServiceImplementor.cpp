/*
 * Runs the banner, interstitial and rewarded formats over the mediation SDK and turns the SDK's
 * answers into events of the advertising contract. The service builds the modules, and each one
 * subscribes to the SDK while it is constructed, so its handlers are in place before Initialize
 * starts the first load. From then on control runs in a loop: a load clears the availability flag
 * and stamps the request, the answer comes back through the shared inbox, and its handler marks
 * the format ready or schedules the same load again. Handlers first compare the callback's ad unit
 * with their own.
 */
#include "services/mediation/MaxAdvertisingServiceImplementor.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "framework/scheduling/Scheduler.h"
#include "platform/engine/device/Screen.h"
#include "platform/lang/Log.h"
#include "platform/lang/StringFormat.h"
#include "platform/sdk/mediation/MaxSdk.h"
#include "services/mediation/MaxUtils.h"
#include "services/mediation/QroMaxSettings.h"

namespace services {

using framework::AdActionResultType;
using framework::AdModule;
using sdk::MaxSdk;
using sdk::MaxSdkCallbacks;

namespace {

// Rounds in the current floating-point mode, by default halves to even: 2.5 ms gives 2 and 3.5 ms
// gives 4. A date later than now gives a negative result.
int32_t MillisecondsSince(const lang::DateTime& since) {
    return static_cast<int32_t>(std::nearbyint((lang::DateTime::Now() - since).TotalMilliseconds()));
}

// The separator is added even when the waterfall text is empty: "No fill" alone becomes "No fill
// Info: ".
std::string ErrorText(const sdk::MaxErrorInfo& error) {
    return error.message + " Info: " + error.adLoadFailureInfo;
}

// The ad unit of a format from the settings asset; empty without it.
std::string UnitOf(std::string QroMaxSettings::*field) {
    // The asset is read on each call and nothing is cached; the member pointer lets one function
    // serve all three formats.
    if (!QroMaxSettings::DoesInstanceExist()) return {};
    return (*QroMaxSettings::Instance()).*field;
}

}  // namespace

// ================================================================================== shared module state

float MaxModuleState::BackOffSeconds(int32_t retryAttempt) {
    // The count is clamped to 0..6 before the power is taken: 3 gives 8 seconds, 9 gives 64, and a
    // negative count gives 1.
    return std::pow(2.0f, static_cast<float>(std::min(6, std::max(0, retryAttempt))));
}

// Both dates start at construction time, so a delay asked for before the first request or answer
// is counted from there.
MaxModuleState::MaxModuleState()
    : requestDate_(lang::DateTime::Now()), responseDate_(lang::DateTime::Now()) {}

int32_t MaxModuleState::ResponseDelay() const {
    return MillisecondsSince(requestDate_);
}

int32_t MaxModuleState::ShowDelay() const {
    return MillisecondsSince(responseDate_);
}

// The count goes up before the wait is computed, so the first failure waits 2^1 = 2 seconds, not
// 1. ResetRetries, called on a successful load, brings it back to zero.
void MaxModuleState::ScheduleRetry(std::function<void()> load) {
    StampResponse();
    ++retryAttempt_;
    framework::Scheduler::Instance()->CallMethodWithDelay(alive_, std::move(load),
                                                          BackOffSeconds(retryAttempt_), false);
}

void MaxModuleState::Poster::operator()(std::function<void()> handler) const {
    // The handler holds a bare pointer to its module, which may be destroyed between the
    // callback's arrival and its delivery. The weak pointer is therefore tested at delivery, just
    // before the handler runs, and a late callback is dropped. This relies on modules being
    // destroyed on the thread that delivers.
    inbox->Deliver([alive = alive, handler = std::move(handler)] {
        if (!alive.expired()) handler();
    });
}

// ================================================================================== SDK callbacks

// The callbacks every format answers alike: loaded, load failed, clicked and revenue paid (logged when
// `revenueLine` is given); full-screen formats add displayed and display failed, each reloading first.
template <class Module, class Callbacks>
void MaxModuleState::ListenCommon(Module& self, Callbacks& callbacks, AdModule format,
                                  const char* revenueLine, std::function<void()> load) {
    // Each subscription works in two steps. The outer lambda runs on the SDK's thread and only
    // copies its arguments and the poster; the inner one runs after the liveness check, and only
    // there is `m` dereferenced. Keep any new use of the module inside the inner lambda.
    const Poster post = self.MakePoster();
    Module* m = &self;
    self.subscriptions_.Add(callbacks.OnAdLoadedEvent.Subscribe([m, post](std::string unit, sdk::MaxAdInfo) {
        post([m, unit] {
            if (unit != m->AdUnitId()) return;
            // The flag is set before the event is raised, so a listener that asks for availability
            // inside the event already sees the format as ready.
            m->SetAvailable(true);
            m->ResetRetries();
            m->StampResponse();
            m->Invoke_OnAdRespond(m->ResponseDelay(), AdActionResultType::Success, "", unit);
        });
    }));
    self.subscriptions_.Add(
        callbacks.OnAdLoadFailedEvent.Subscribe([m, post, load](std::string unit, sdk::MaxErrorInfo error) {
            post([m, unit, error, load] {
                if (unit != m->AdUnitId()) return;
                // The reload is only scheduled here, so the request date still belongs to the
                // failed load when ResponseDelay reads it: a request at 10.0 s that fails at 11.5
                // s reports 1500 ms.
                m->ScheduleRetry(load);
                m->Invoke_OnAdRespond(m->ResponseDelay(), AdActionResultType::Error, ErrorText(error), unit);
            });
        }));
    self.subscriptions_.Add(callbacks.OnAdClickedEvent.Subscribe([m, post](std::string unit, sdk::MaxAdInfo) {
        post([m, unit] {
            if (unit == m->AdUnitId()) m->Invoke_OnAdClick(unit);
        });
    }));
    self.subscriptions_.Add(callbacks.OnAdRevenuePaidEvent.Subscribe(
        [m, post, format, revenueLine](std::string unit, sdk::MaxAdInfo info) {
            post([m, unit, info, format, revenueLine] {
                if (unit != m->AdUnitId()) return;
                // The banner passes no revenue line, so its revenue is reported through the event
                // but not logged.
                if (revenueLine) lang::Log::Info(LogCategory, lang::Format(revenueLine, info.revenue));
                m->Invoke_OnImpressionDataReceive(MaxUtils::GetRevenueInfo(format, info), unit,
                                                  static_cast<float>(info.revenue));
            });
        }));
    // Decided at compile time: for a callback type without the full-screen base this block is
    // discarded, so that type need not have the displayed events at all.
    if constexpr (std::is_base_of_v<sdk::MaxFullScreenCallbacks, Callbacks>) {
        self.subscriptions_.Add(
            callbacks.OnAdDisplayedEvent.Subscribe([m, post](std::string unit, sdk::MaxAdInfo) {
                post([m, unit] {
                    if (unit == m->AdUnitId())
                        m->Invoke_OnAdShow(AdActionResultType::Success, m->ShowDelay(), "", unit);
                });
            }));
        self.subscriptions_.Add(callbacks.OnAdDisplayFailedEvent.Subscribe(
            [m, post, load](std::string unit, sdk::MaxErrorInfo error, sdk::MaxAdInfo) {
                post([m, unit, error, load] {
                    if (unit != m->AdUnitId()) return;
                    // Loading first clears the availability flag, so listeners of the failed show
                    // no longer see the format as ready. ShowDelay is unaffected, because it
                    // counts from the last load answer and a load stamps only the request date.
                    load();
                    m->Invoke_OnAdShow(AdActionResultType::Error, m->ShowDelay(), ErrorText(error), unit);
                });
            }));
    }
}

// ================================================================================== banner

MaxBannerModuleImplementor::MaxBannerModuleImplementor(framework::IAdvertisingService& owner,
                                                       std::shared_ptr<MainThreadInbox> inbox)
    : BannerModuleImplementor(owner) {
    // Must come before ListenCommon, which copies the inbox into its poster; a poster made earlier
    // would hold a null inbox and fail on the first callback.
    inbox_ = std::move(inbox);
    ListenCommon(*this, MaxSdkCallbacks::Banner(), AdModule::Banner, nullptr, [this] { LoadBanner(); });
}

std::string MaxBannerModuleImplementor::AdUnitId() const {
    return UnitOf(&QroMaxSettings::BannerId);
}

sdk::MaxBannerPosition MaxBannerModuleImplementor::BannerPosition() const {
    if (!QroMaxSettings::DoesInstanceExist()) return sdk::MaxBannerPosition::BottomCenter;
    return QroMaxSettings::Instance()->BannerPosition;
}

int32_t MaxBannerModuleImplementor::BannerWidth() const {
    auto settings = QroMaxSettings::Instance();
    return MaxSdk::IsTablet() ? settings->TabletBannerWidth : settings->PhoneBannerWidth;
}

// Also serves as the reload after a failure, so each retry creates the banner again under the same
// ad unit. The flag stays false until the loaded callback arrives.
void MaxBannerModuleImplementor::LoadBanner() {
    SetIsBannerAvailable(false);
    const std::string unit = AdUnitId();
    lang::Log::Info(LogCategory, "[MaxBannerModuleImplementor - LoadBanner] " + unit);
    StampRequest();
    // Only a height of exactly 1600 sets the parameter, and it is set before the banner is
    // created.
    if (engine::Screen::Height() == 1600) MaxSdk::SetBannerExtraParameter(unit, "adaptive_banner", "true");
    MaxSdk::CreateBanner(unit, BannerPosition());
    MaxSdk::SetBannerBackgroundColor(unit, {1.0f, 1.0f, 1.0f, 1.0f});
}

// The banner has no displayed handler, so Success is reported right after the SDK call instead of
// on a callback. The placement name is ignored.
void MaxBannerModuleImplementor::ShowBanner(const std::string&) {
    const std::string unit = AdUnitId();
    MaxSdk::ShowBanner(unit);
    Invoke_OnAdShow(AdActionResultType::Success, ShowDelay(), "", unit);
}

void MaxBannerModuleImplementor::HideBanner() {
    const std::string unit = AdUnitId();
    MaxSdk::HideBanner(unit);
    Invoke_OnAdHide(AdActionResultType::Success, "", unit);
}

// ================================================================================== interstitial

MaxInterstitialModuleImplementor::MaxInterstitialModuleImplementor(framework::IAdvertisingService& owner,
                                                                   std::shared_ptr<MainThreadInbox> inbox)
    : InterstitialModuleImplementor(owner) {
    inbox_ = std::move(inbox);
    auto& callbacks = MaxSdkCallbacks::Interstitial();
    ListenCommon(*this, callbacks, AdModule::Interstitial, "---> Inter1 revenue paid {0}",
                 [this] { LoadInterstitial(); });
    // The hidden event is not among those ListenCommon handles, because the interstitial and the
    // rewarded format answer it differently.
    const Poster post = MakePoster();
    subscriptions_.Add(callbacks.OnAdHiddenEvent.Subscribe([this, post](std::string unit, sdk::MaxAdInfo) {
        post([this, unit] {
            if (unit != AdUnitId()) return;
            // The next load starts before the event is raised, so listeners already find the
            // interstitial unavailable. An interstitial earns no reward, so its closing is
            // reported as Skip.
            LoadInterstitial();
            Invoke_OnAdHide(AdActionResultType::Skip, "", unit);
        });
    }));
}

std::string MaxInterstitialModuleImplementor::AdUnitId() const {
    return UnitOf(&QroMaxSettings::InterstitialId);
}

void MaxInterstitialModuleImplementor::LoadInterstitial() {
    SetIsInterstitialAvailable(false);
    StampRequest();
    const std::string unit = AdUnitId();
    lang::Log::Info(LogCategory, "[MaxInterstitialModuleImplementor - LoadInterstitial] " + unit);
    MaxSdk::LoadInterstitial(unit);
    Invoke_OnAdRequested(unit);
}

// Reports nothing itself: the outcome arrives later, as Show Success from the displayed callback
// or Show Error from the display-failed one.
void MaxInterstitialModuleImplementor::ShowInterstitial(const std::string& placementName) {
    MaxSdk::ShowInterstitial(AdUnitId(), placementName, "");
}

// ================================================================================== rewarded

MaxRewardedAdModuleImplementor::MaxRewardedAdModuleImplementor(framework::IAdvertisingService& owner,
                                                               std::shared_ptr<MainThreadInbox> inbox)
    : RewardedVideoModuleImplementor(owner) {
    inbox_ = std::move(inbox);
    auto& callbacks = MaxSdkCallbacks::Rewarded();
    ListenCommon(*this, callbacks, AdModule::RewardedVideo, "---> Rewarded1 revenue {0}",
                 [this] { LoadRewardedAd(); });
    const Poster post = MakePoster();
    subscriptions_.Add(callbacks.OnAdHiddenEvent.Subscribe([this, post](std::string unit, sdk::MaxAdInfo) {
        post([this, unit] {
            if (unit != AdUnitId()) return;
            LoadRewardedAd();
            // A rewarded showing has already reported Hide Success when the reward came, so
            // closing it afterwards only reloads. Closed without a reward, it reports Skip.
            if (!isWatched_) Invoke_OnAdHide(AdActionResultType::Skip, "", unit);
        });
    }));
    subscriptions_.Add(callbacks.OnAdReceivedRewardEvent.Subscribe(
        [this, post](std::string unit, sdk::MaxReward, sdk::MaxAdInfo) {
            post([this, unit] {
                if (unit != AdUnitId()) return;
                // Set before the event is raised, so IsWatched is already true for its listeners.
                isWatched_ = true;
                Invoke_OnAdHide(AdActionResultType::Success, "", unit);
            });
        }));
}

std::string MaxRewardedAdModuleImplementor::AdUnitId() const {
    return UnitOf(&QroMaxSettings::RewardedId);
}

// Leaves isWatched_ alone on purpose of order: the hidden handler calls this before it tests the
// flag, and clearing it here would report Skip after a reward.
void MaxRewardedAdModuleImplementor::LoadRewardedAd() {
    SetIsVideoAvailable(false);
    StampRequest();
    const std::string unit = AdUnitId();
    MaxSdk::LoadRewardedAd(unit);
    Invoke_OnAdRequested(unit);
}

void MaxRewardedAdModuleImplementor::ShowVideo(const std::string& placementName) {
    const std::string unit = AdUnitId();
    lang::Log::Info(LogCategory, "[MaxRewardedAdModuleImplementor - ShowVideo] " + unit);
    // The flag belongs to one showing. Left over from an earlier rewarded one, it would suppress
    // the Skip when this advertisement is closed early.
    isWatched_ = false;
    MaxSdk::ShowRewardedAd(unit, placementName, "");
}

// ================================================================================== the service

MaxAdvertisingServiceImplementor::MaxAdvertisingServiceImplementor() {
    if (!QroMaxSettings::DoesInstanceExist()) {
        lang::Log::Error(MaxModuleState::LogCategory,
                         "[MaxAdvertisingServiceImplementor] Need QroMaxSettings to init Max");
        // Leaves the module pointers null and the module list empty; Initialize tests each
        // pointer, so it can still be called.
        return;
    }
    MaxUtils::Initialize();
    auto settings = QroMaxSettings::Instance();
    // A format needs both its switch and an ad unit. The same unit is what the handlers later
    // match callbacks against.
    if (settings->IsBannerEnabled && !settings->BannerId.empty()) {
        // All modules get the same inbox, which keeps callbacks of different formats in their
        // order of arrival.
        bannerModule_ = std::make_shared<MaxBannerModuleImplementor>(*this, inbox_);
        modules_.emplace_back(bannerModule_);
    }
    if (settings->IsInterstitialEnabled && !settings->InterstitialId.empty()) {
        interstitialModule_ = std::make_shared<MaxInterstitialModuleImplementor>(*this, inbox_);
        modules_.emplace_back(interstitialModule_);
    }
    if (settings->IsRewardedEnabled && !settings->RewardedId.empty()) {
        rewardedAdModule_ = std::make_shared<MaxRewardedAdModuleImplementor>(*this, inbox_);
        modules_.emplace_back(rewardedAdModule_);
    }
}

void MaxAdvertisingServiceImplementor::SetUserConsent(bool isConsentAvailable) {
    MaxSdk::SetHasUserConsent(isConsentAvailable);
}

// Success does not wait for the loads or depend on them: a first load that fails shows up later as
// Respond Error and a scheduled retry. A service without modules reports Success too.
void MaxAdvertisingServiceImplementor::Initialize() {
    if (interstitialModule_) interstitialModule_->LoadInterstitial();
    if (rewardedAdModule_) rewardedAdModule_->LoadRewardedAd();
    if (bannerModule_) bannerModule_->LoadBanner();
    onServiceInitialized_.Raise(this, framework::InitializationStatus::Success);
}

// ================================================================================== types

void DescribeType(lang::TypeBuilder<MaxBannerModuleImplementor>& t) {
    // Only the format's contract class is named as base; MaxModuleState does not appear in the
    // description.
    t.Named("Modules.Max.MaxBannerModuleImplementor").Base<BannerModuleImplementor>();
}
void DescribeType(lang::TypeBuilder<MaxInterstitialModuleImplementor>& t) {
    t.Named("Modules.Max.MaxInterstitialModuleImplementor").Base<InterstitialModuleImplementor>();
}
void DescribeType(lang::TypeBuilder<MaxRewardedAdModuleImplementor>& t) {
    t.Named("Modules.Max.MaxRewardedAdModuleImplementor").Base<RewardedVideoModuleImplementor>();
}
void DescribeType(lang::TypeBuilder<MaxAdvertisingServiceImplementor>& t) {
    t.Named("Modules.Max.MaxAdvertisingServiceImplementor").Interface<framework::IAdvertisingService>();
}

}  // namespace services

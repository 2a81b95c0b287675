#pragma once
// The mediation adapter: the ad network "max", one format module per enabled format with an ad unit. Each
// module turns the network contract's load, show and hide into calls of the mediation SDK, and the SDK's
// callbacks back into the contract's events:
//
//   SDK callback       banner                 interstitial               rewarded
//   loaded             ready, Respond Success  same                       same
//   load failed        back-off reload, Respond Error with "<message> Info: <waterfall>"  (all three)
//   displayed          -                      Show Success               same
//   display failed     -                      reload, Show Error         same
//   clicked            Click                  Click                      Click
//   hidden             -                      reload, Hide Skip          reload, Hide Skip unless rewarded
//   reward received    -                      -                          Hide Success at once
//   revenue paid       impression data (MaxUtils' JSON, the ad unit, the revenue as a float)
//
// A failed load is retried after 2, 4, 8, 16, 32 and then 64 seconds (scaled time, through the Scheduler);
// a successful load starts the count again. Full-screen formats reload as soon as they close or fail to
// show, so one advertisement per format stays ready.
//
// Threads: loads, shows and hides come from the main thread. The SDK calls back on its own thread; every
// callback is handed to the main thread in the order it arrived (one inbox for the service and its modules)
// and handled there, so the contract's events are raised on the main thread. Callbacks of other ad units
// are not the modules' business and are passed over. The log lines go to the application's log.

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/abstractions/IAdvertisingService.h"
#include "platform/lang/DateTime.h"
#include "platform/lang/Event.h"
#include "platform/sdk/mediation/MaxSdk.h"
#include "services/advertising/BannerModuleImplementor.h"
#include "services/advertising/InterstitialModuleImplementor.h"
#include "services/advertising/MainThreadInbox.h"
#include "services/advertising/RewardedVideoModuleImplementor.h"

namespace services {

/// What the three modules share: the load dates, the retry count, the delays and the back-off.
class MaxModuleState {
  public:
    static constexpr const char* LogCategory = "Mediation";
    /// Seconds before the next load after `retryAttempt` failures in a row: 2^min(6, retryAttempt).
    static float BackOffSeconds(int32_t retryAttempt);

    int32_t RetryAttempt() const { return retryAttempt_; }

  protected:
    MaxModuleState();

    /// Milliseconds from the last load request, and from the last load answer, to now (halves to even).
    int32_t ResponseDelay() const;
    int32_t ShowDelay() const;
    void StampRequest() { requestDate_ = lang::DateTime::Now(); }
    void StampResponse() { responseDate_ = lang::DateTime::Now(); }
    /// A load succeeded: the count starts again.
    void ResetRetries() { retryAttempt_ = 0; }
    /// A load failed: stamps the answer, counts the failure and schedules `load` once after the back-off.
    void ScheduleRetry(std::function<void()> load);
    /// Hands an SDK callback's handler to the main thread, in arrival order; it runs there while the module
    /// lives. The SDK's threads hold only this, never the module.
    struct Poster {
        std::shared_ptr<MainThreadInbox> inbox;
        std::weak_ptr<int> alive;
        void operator()(std::function<void()> handler) const;
    };
    Poster MakePoster() const { return {inbox_, alive_}; }
    /// Subscribes the module to the callbacks its format shares with the others (see the .cpp).
    template <class Module, class Callbacks>
    static void ListenCommon(Module& self, Callbacks& callbacks, framework::AdModule format,
                             const char* revenueLine, std::function<void()> load);

    std::shared_ptr<MainThreadInbox> inbox_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    lang::SubscriptionSet subscriptions_;

  private:
    int32_t retryAttempt_ = 0;
    lang::DateTime requestDate_;
    lang::DateTime responseDate_;
};

class MaxBannerModuleImplementor final : public BannerModuleImplementor, public MaxModuleState {
  public:
    MaxBannerModuleImplementor(framework::IAdvertisingService& owner, std::shared_ptr<MainThreadInbox> inbox);

    bool IsBannerAvailable() const override { return isBannerAvailable_; }
    void SetIsBannerAvailable(bool value) override { isBannerAvailable_ = value; }
    void SetAvailable(bool value) { SetIsBannerAvailable(value); }
    void ShowBanner(const std::string& placementName) override;
    void HideBanner() override;

    /// Creates the banner of the ad unit, which starts its load.
    void LoadBanner();
    std::string AdUnitId() const;
    sdk::MaxBannerPosition BannerPosition() const;
    /// The tablet width on a tablet, else the phone width.
    int32_t BannerWidth() const;

  private:
    std::atomic<bool> isBannerAvailable_{false};
};

class MaxInterstitialModuleImplementor final : public InterstitialModuleImplementor, public MaxModuleState {
  public:
    MaxInterstitialModuleImplementor(framework::IAdvertisingService& owner,
                                     std::shared_ptr<MainThreadInbox> inbox);

    bool IsInterstitialAvailable() const override { return isInterstitialAvailable_; }
    void SetIsInterstitialAvailable(bool value) override { isInterstitialAvailable_ = value; }
    void SetAvailable(bool value) { SetIsInterstitialAvailable(value); }
    void ShowInterstitial(const std::string& placementName) override;

    void LoadInterstitial();
    std::string AdUnitId() const;

  private:
    std::atomic<bool> isInterstitialAvailable_{false};
};

class MaxRewardedAdModuleImplementor final : public RewardedVideoModuleImplementor, public MaxModuleState {
  public:
    MaxRewardedAdModuleImplementor(framework::IAdvertisingService& owner,
                                   std::shared_ptr<MainThreadInbox> inbox);

    bool IsVideoAvailable() const override { return isVideoAvailable_; }
    void SetIsVideoAvailable(bool value) override { isVideoAvailable_ = value; }
    void SetAvailable(bool value) { SetIsVideoAvailable(value); }
    void ShowVideo(const std::string& placementName) override;

    void LoadRewardedAd();
    std::string AdUnitId() const;
    /// Whether the reward came for the advertisement being shown.
    bool IsWatched() const { return isWatched_; }

  private:
    std::atomic<bool> isVideoAvailable_{false};
    bool isWatched_ = false;
};

class MaxAdvertisingServiceImplementor final : public framework::IAdvertisingService {
  public:
    static constexpr const char* Name = "max";

    /// Builds the modules of the enabled formats with an ad unit (banner, interstitial, rewarded); without
    /// the settings asset the service has none (logged). Main thread.
    MaxAdvertisingServiceImplementor();

    bool IsSupportedByCurrentPlatform() const override { return true; }
    std::string ServiceName() const override { return Name; }
    std::vector<lang::ObjectPtr> SupportedAdsModules() const override { return modules_; }
    lang::Event<framework::IInitializable*, framework::InitializationStatus>& OnServiceInitialized()
        override {
        return onServiceInitialized_;
    }
    bool IsAsyncInitializationEnabled() const override { return false; }
    void PreInitialize() override {}
    /// Passes the flag to the SDK.
    void SetUserConsent(bool isConsentAvailable) override;
    /// Loads the interstitial, the rewarded advertisement and the banner, and reports Success at once.
    void Initialize() override;

    const std::shared_ptr<MaxBannerModuleImplementor>& BannerModule() const { return bannerModule_; }
    const std::shared_ptr<MaxInterstitialModuleImplementor>& InterstitialModule() const {
        return interstitialModule_;
    }
    const std::shared_ptr<MaxRewardedAdModuleImplementor>& RewardedAdModule() const {
        return rewardedAdModule_;
    }

  private:
    lang::Event<framework::IInitializable*, framework::InitializationStatus> onServiceInitialized_;
    std::shared_ptr<MainThreadInbox> inbox_ = std::make_shared<MainThreadInbox>();
    std::shared_ptr<MaxBannerModuleImplementor> bannerModule_;
    std::shared_ptr<MaxInterstitialModuleImplementor> interstitialModule_;
    std::shared_ptr<MaxRewardedAdModuleImplementor> rewardedAdModule_;
    std::vector<lang::ObjectPtr> modules_;
};

void DescribeType(lang::TypeBuilder<MaxBannerModuleImplementor>& t);
void DescribeType(lang::TypeBuilder<MaxInterstitialModuleImplementor>& t);
void DescribeType(lang::TypeBuilder<MaxRewardedAdModuleImplementor>& t);
void DescribeType(lang::TypeBuilder<MaxAdvertisingServiceImplementor>& t);

}  // namespace services

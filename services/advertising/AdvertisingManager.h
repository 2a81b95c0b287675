#pragma once
// The advertising manager the game talks to (through IAdvertisingManager or the game's subclass): the
// format-independent machinery of BaseAdvertisingManager plus what needs the game's data: the
// necessary-info object (player level, personal-data deletion, purchases), the A/B pacing record, the
// interstitial delay, the predefined rules and placements, and the interstitials on the return from the
// background and after a time without touches.
//
// A start-up queue service: order 4, bound under IAdvertisingManager once its networks have started. It
// reads the container's IAdvertisingManagerSettings; without them start-up fails. With no network at all it
// completes at once and answers every request as not available.
//
// The conditions its rows of the placements configuration may name: "PersonalDataNotDeleted",
// "MinLevelForBannerShowing", "MinLevelForInterstitialShowing" (the pacing minimum strictly below the player
// level), "IsInterstitialDelayEnded", "InactivityDelayEnded", "CrossPromoAbTestDataExist",
// "UpdateCrossPromoDailyData", "CrossPromoPresentationOffset", "CrossPromoDailyLimit", "Always", and each
// interstitial switch of the pacing record by its name ("IsNeedShowSettingsOpenInterstitials", ...); the
// checker "CrossPromoOrInterstitialAvailable".
//
// The interstitial delay runs on the monotonic clock from the last close of an interstitial or rewarded
// video; the first interstitial is not held back. While an interstitial or rewarded video shows, the
// container's sound manager, when there is one, is blocked.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/abstractions/ICrossPromoAdvertisingAbTestData.h"
#include "framework/abstractions/ISoundManager.h"
#include "framework/services/IInitializableService.h"
#include "services/advertising/AdsRewardedVideoPlacementsController.h"
#include "services/advertising/BaseAdvertisingManager.h"
#include "services/advertising/IInGameAdvertisingAbTestData.h"

namespace services {

class AdvertisingManager : public BaseAdvertisingManager, public framework::IInitializableService {
  public:
    /// The start-up queue's order of the advertising manager.
    static constexpr int32_t InitializationOrder = 4;
    /// The placement the manager asks for on the return from the background.
    static constexpr const char* BackgroundPlacement = "Background";
    static constexpr const char* InactivityPlacement = "Inactivity";
    /// The reason under which the sound manager, when there is one, is blocked during a full-screen show.
    static constexpr const char* SoundBlockReason = "Modules.Advertising.AdvertisingManager";

    AdvertisingManager();
    ~AdvertisingManager() override;

    /// The registered IAdvertisingManager, or null before start-up registered one.
    static std::shared_ptr<framework::IAdvertisingManager> Instance();

    void InitializeService(host::IServiceContainer& container, CompleteCallback onCompleteCallback,
                           ErrorCallback onErrorCallback) override;
    void Initialize(std::vector<std::shared_ptr<framework::IAdvertisingService>> adServices,
                    std::shared_ptr<framework::IAdvertisingNecessaryInfo> advertisingInfo,
                    std::vector<std::shared_ptr<framework::IAdvertisingAbTestData>> abTestData,
                    std::vector<framework::AdAvailabilityParameter> adAvailabilityParameters,
                    std::vector<framework::AdPlacementModel> advertisingPlacements) override;

    /// An interstitial waits for the pacing delay after the last full-screen close (NotAvailable, without
    /// reports), or goes to the cross-promotion network when its placement allows it.
    void TryShowAdByModule(AdModule module, const std::string& adShowingPlacement,
                           ResultCallback callback) override;
    /// The rewarded settings of a placement at the player's level; the defaults for a placement the A/B
    /// records do not name.
    framework::RewardedVideoPlacementSettings GetPlacementSettings(const std::string& placement) override;
    /// Starts the inactivity interstitial: the idle timer counts while `checkCondition` allows, and each
    /// counting frame asks whether "Inactivity" may show. Main thread, with an engine running.
    void CreateInactivityTimer(std::function<bool()> checkCondition) override;

    /// The seconds since the last full-screen close are at least the pacing delay (true before any close).
    bool IsInterstitialDelayEnded() const;
    /// Seconds without a touch, as the idle timer counts them; 0 without a timer.
    float InactivityTime() const;
    /// Interstitials shown successfully since start.
    int32_t InterstitialTimesShown() const { return interstitialTimesShown_; }

  protected:
    void FillPreDefinedAvailabilityParameters() override;
    void FillPreDefinedPlacements() override;
    void Controller_OnAdHide(AdModule module, AdActionResultType result, const std::string& errorDescription,
                             const std::string& adIdentifier) override;
    void Controller_OnAdRespond(AdModule module, int32_t delay, AdActionResultType result,
                                const std::string& errorDescription,
                                const std::string& adIdentifier) override;
    void Controller_OnAdShow(AdModule module, AdActionResultType result, int32_t delay,
                             const std::string& errorDescription, const std::string& adIdentifier,
                             const std::string& advertisingPlacement) override;

    /// The necessary-info object, or null with the error log of its absence.
    framework::IAdvertisingNecessaryInfo* NecessaryInfo() const;
    /// The pacing record, or null with the error log of its absence.
    IInGameAdvertisingAbTestData* PacingData() const;

  private:
    void OnApplicationEnteredBackground(bool enteredBackground);
    void OnInactivityTimerUpdate();
    bool IsPersonalDataNotDeleted() const;
    int32_t PlayerLevel() const;
    bool PacingFlag(bool (IInGameAdvertisingAbTestData::*flag)() const) const;
    bool IsCrossPromoPresentationOffsetReached() const;
    void SetSoundBlocked(bool isBlocked);

    std::optional<double> lastInterstitialShowTime_;  ///< monotonic seconds of the last full-screen close
    std::shared_ptr<framework::IAdvertisingNecessaryInfo> advertisingNecessaryInfo_;
    std::shared_ptr<IInGameAdvertisingAbTestData> inGameAdvertisingAbTestData_;
    std::optional<AdsRewardedVideoPlacementsController> adsRewardedVideoPlacementsController_;
    std::shared_ptr<framework::ICrossPromoAdvertisingAbTestData> crossPromoAdvertisingAbTestData_;
    int32_t interstitialTimesShown_ = 0;
    std::shared_ptr<framework::ISoundManager> soundManager_;
    lang::SubscriptionSet infoSubscriptions_;
    lang::Subscription inactivitySubscription_;
    lang::Subscription initializedSubscription_;
    /// Target of the calls posted to the Scheduler: released with the manager, so a late one is dropped.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

void DescribeType(lang::TypeBuilder<AdvertisingManager>& t);

}  // namespace services

#pragma once
// The game's tunable experiment settings, one plain record with built-in defaults that nothing changes after
// construction, so the defaults are the values the game runs with. Two instances exist: start-up hands one to
// the advertising settings, which read its pacing values (the accessors below), and ABTest holds the other
// for the game's own code.

#include <map>
#include <string>

#include "framework/abstractions/AdModule.h"
#include "framework/abstractions/IAdvertisingAbTestData.h"
#include "platform/lang/Type.h"

namespace game {

class InGameAbTestData : public framework::IAdvertisingAbTestData {
  public:
    InGameAbTestData();

    /// "true": every weapon fires automatically while the tap is held.
    std::string autotap = "true";
    /// "easy" selects the easy level table.
    std::string difficulty = "normal";
    /// The coin shop's video item: offered at all; hidden when the coins needed exceed its reward; its reward
    /// multiplier (also the coin-bonus offer's); seconds before it is offered again.
    bool isVideoShopItemEnabled = true;
    bool isCoinsCheckForVideoShopItemEnabled = false;
    float videoShopItemRewardMultiplier = 2.0f;
    float videoShopItemShowingDelay = 30.0f;
    /// The intro story may be skipped.
    bool skipStory = true;
    /// Bonus multiplier of the offline income, cut to a whole number.
    float offlineRewardMultiplier = 10.0f;
    /// Frequency of the doubling-video offer after lost and won levels.
    int x2VideoFrequencyLoss = 1;
    int x2VideoFrequencyWin = 4;
    /// The in-level offers: cooldowns in seconds, whether the spawn timer runs while offers are blocked, the
    /// level they start at, the seconds before one spawns and how long one stays.
    float boosterCooldownPositive = 50.0f;
    float boosterCooldownNegative = 90.0f;
    bool boosterUseRealTime = false;
    int boosterUnlockLevel = 3;
    float boosterSpawnDelay = 2.0f;
    float boosterLifetime = 15.0f;

    // ---- Advertising pacing (read and written by the advertising settings)

    /// Per format; no reader in the game.
    const std::map<framework::AdModule, float>& AdvertisingAvailabilityEventInfo() const;
    void SetAdvertisingAvailabilityEventInfo(std::map<framework::AdModule, float> value);
    /// The banner shows only above this player level; interstitials only above theirs.
    int MinLevelForBannerShowing() const { return minLevelForBannerShowing_; }
    void SetMinLevelForBannerShowing(int value) { minLevelForBannerShowing_ = value; }
    int MinLevelForInterstitialShowing() const { return minLevelForInterstitialShowing_; }
    void SetMinLevelForInterstitialShowing(int value) { minLevelForInterstitialShowing_ = value; }
    /// Seconds that must pass between two interstitials.
    float DelayBetweenInterstitials() const { return delayBetweenInterstitials_; }
    void SetDelayBetweenInterstitials(float value) { delayBetweenInterstitials_ = value; }
    /// One switch per interstitial occasion.
    bool IsNeedShowInterstitialBeforeResult() const { return isNeedShowInterstitialBeforeResult_; }
    void SetIsNeedShowInterstitialBeforeResult(bool value) { isNeedShowInterstitialBeforeResult_ = value; }
    bool IsNeedShowInterstitialAfterResult() const { return isNeedShowInterstitialAfterResult_; }
    void SetIsNeedShowInterstitialAfterResult(bool value) { isNeedShowInterstitialAfterResult_ = value; }
    bool IsNeedShowInterstitialAfterBackground() const { return isNeedShowInterstitialAfterBackground_; }
    void SetIsNeedShowInterstitialAfterBackground(bool value) {
        isNeedShowInterstitialAfterBackground_ = value;
    }
    bool IsNeedShowInactivityInterstitial() const { return isNeedShowInactivityInterstitial_; }
    void SetIsNeedShowInactivityInterstitial(bool value) { isNeedShowInactivityInterstitial_ = value; }
    /// Seconds without input before the inactivity interstitial.
    float DelayBetweenInactivityInterstitials() const { return delayBetweenInactivityInterstitials_; }
    void SetDelayBetweenInactivityInterstitials(float value) { delayBetweenInactivityInterstitials_ = value; }
    bool IsNeedShowSettingsOpenInterstitials() const { return isNeedShowSettingsOpenInterstitials_; }
    void SetIsNeedShowSettingsOpenInterstitials(bool value) { isNeedShowSettingsOpenInterstitials_ = value; }
    bool IsNeedShowSettingsCloseInterstitials() const { return isNeedShowSettingsCloseInterstitials_; }
    void SetIsNeedShowSettingsCloseInterstitials(bool value) {
        isNeedShowSettingsCloseInterstitials_ = value;
    }
    bool IsNeedShowGalleryOpenInterstitials() const { return isNeedShowGalleryOpenInterstitials_; }
    void SetIsNeedShowGalleryOpenInterstitials(bool value) { isNeedShowGalleryOpenInterstitials_ = value; }
    bool IsNeedShowGalleryCloseInterstitials() const { return isNeedShowGalleryCloseInterstitials_; }
    void SetIsNeedShowGalleryCloseInterstitials(bool value) { isNeedShowGalleryCloseInterstitials_ = value; }
    bool IsNeedShowInGameRestartInterstitial() const { return isNeedShowInGameRestartInterstitial_; }
    void SetIsNeedShowInGameRestartInterstitial(bool value) { isNeedShowInGameRestartInterstitial_ = value; }
    bool IsNeedShow9ChestInterstitial() const { return isNeedShow9ChestInterstitial_; }
    void SetIsNeedShow9ChestInterstitial(bool value) { isNeedShow9ChestInterstitial_ = value; }
    bool IsNeedShowInterstitialAfterSegment() const { return isNeedShowInterstitialAfterSegment_; }
    void SetIsNeedShowInterstitialAfterSegment(bool value) { isNeedShowInterstitialAfterSegment_ = value; }

  private:
    std::map<framework::AdModule, float> advertisingAvailabilityEventInfo_;
    int minLevelForBannerShowing_ = 5;
    int minLevelForInterstitialShowing_ = 4;
    float delayBetweenInterstitials_ = 30.0f;
    bool isNeedShowInterstitialBeforeResult_ = false;
    bool isNeedShowInterstitialAfterResult_ = true;
    bool isNeedShowInterstitialAfterBackground_ = true;
    bool isNeedShowInactivityInterstitial_ = true;
    float delayBetweenInactivityInterstitials_ = 60.0f;
    bool isNeedShowSettingsOpenInterstitials_ = false;
    bool isNeedShowSettingsCloseInterstitials_ = false;
    bool isNeedShowGalleryOpenInterstitials_ = false;
    bool isNeedShowGalleryCloseInterstitials_ = false;
    bool isNeedShowInGameRestartInterstitial_ = false;
    bool isNeedShow9ChestInterstitial_ = true;
    bool isNeedShowInterstitialAfterSegment_ = true;
};

/// "Game.InGameAbTestData", an IAdvertisingAbTestData.
void DescribeType(lang::TypeBuilder<InGameAbTestData>& t);

}  // namespace game

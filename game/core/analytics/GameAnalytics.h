#pragma once
// The game's analytics vocabulary: one operation per event the game reports, each building the event's
// parameters (texts, in the order given) and sending it on its routes:
//   U  the engine maker's built-in analytics: a custom event with its parameter map (none when it has none);
//   F  the Firebase back-end through the framework's analytics manager, addressed by the back-end's type
//      (skipped in a development build).
// An event sent on both routes builds its parameters once per route, reading the play time each time.
// User properties go to the Firebase back-end the analytics processor started, when there is one, in every
// build. Parameter texts are invariant: "minutes_in_game" is TotalGameMinutes's shortest text, counts and
// levels decimal, prices and amounts the float's shortest text.
//
// Fire and forget, main thread; the background handler runs on the thread that delivers the background
// event (the Java thread on leaving) and only writes the preference store, the play-time counter and a user
// property there.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/lang/DateTime.h"

namespace framework {
class IPurchaseItemResult;
}

namespace game {

class GameAnalytics {
  public:
    /// Upgrades are reported at every fifth level.
    static constexpr uint32_t EVENTS_UPGRADE_STEP = 5;
    static constexpr uint32_t EventUpgradeStep() { return EVENTS_UPGRADE_STEP; }

    static constexpr const char* TOTAL_INGAME_MINUTES_KEY = "total_ingame_minutes";
    static constexpr const char* SPENT_COINS_KEY = "spent_coins";
    static constexpr const char* EARNED_GEMS_KEY = "earned_gems";
    static constexpr const char* SPENT_BUCKS_KEY = "spent_bucks";
    static constexpr const char* PURCHASES_WITHOUT_SUBSCRIPTION_KEY = "purchases_without_subscription";
    static constexpr const char* PURCHASES_WITHOUT_WEEK_SUBSCRIPTION_KEY =
        "purchases_without_week_subscription";
    static constexpr const char* LAST_VIDEO_SHOP_ITEM_SHOW_DATE_KEY = "last_video_shop_item_show_date";
    static constexpr const char* MINUTES_IN_GAME = "minutes_in_game";

    /// Parameter name and text, in the order they are sent.
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    /// Listens to the background event and the application's end, and sends "session_start_internet" or
    /// "session_start_nointernet" (U, F) by the device's reachability. Start-up calls it once.
    static void Initialize();

    // ---- events (see the table in the .cpp for parameters and routes)
    static void SendUnlockContentEvent(const std::string& contentClass, const std::string& contentType,
                                       const std::string& unlockType);
    /// Only when `upgradeValue` is a multiple of EventUpgradeStep.
    static void TrySendUpgradeContentEvent(const std::string& contentClass, const std::string& contentType,
                                           uint32_t upgradeValue);
    /// Only when `upgradeValue` is a multiple of EventUpgradeStep (purchases pass 0).
    static void SendSpendIngameCurrencyEvent(const std::string& currencyAmount,
                                             const std::string& contentClass, const std::string& contentType,
                                             const std::string& type, uint32_t upgradeValue);
    /// "gift_claim" (U, F): the daily gift of `day` (counted from 1) was taken.
    static void SendGiftClaimEvent(int32_t day);
    /// "off_claim" (U, F): the offline income was taken.
    static void SendClaimRewardEvent();
    static void SendMatchStartEvent(const std::string& contentType, const std::string& level,
                                    const std::string& totalBullets);
    static void SendMatchFinishEvent(const std::string& contentType, const std::string& coinsTotal,
                                     bool isWin, const std::string& level, const std::string& bulletTotal,
                                     const std::string& missedBullets, const std::string& skinName);
    static void StartFirstTutorialEvent();
    /// `missedBullets` is not sent.
    static void FinishFirstTutorialEvent(const std::string& totalCoins, const std::string& missedBullets);
    static void SendGDPRSettingClickEvent();
    /// Counts the purchase for the U route; the first three send "purchase_first" ... "purchase_third".
    static void TrySendPurchaseCountBuiltinAnalytics(const std::string& productId);
    /// Counts the purchase for the F route; the first three send their event; the count is always the
    /// property "total_purchases_count".
    static void TrySendPurchaseCountFirebase(const std::string& productId);
    static void SendIAPPurchaseBuiltinAnalytics(const framework::IPurchaseItemResult& purchaseResult);
    static void BankShowEvent(const std::string& placement);
    static void BankTryEvent(const std::string& placement);
    static void BankDoneEvent(const std::string& placement);
    static void BankSkipEvent();
    static void IngameBonusShow(const std::string& placement);
    static void IngameBonusClick(const std::string& placement);
    static void IngameOfferTry(const std::string& placement);
    static void IngameOfferDone(const std::string& placement);
    static void IngameOfferSkip(const std::string& placement);
    static void ResetLevelClick();
    static void ResetLevelSkip();
    static void ResetLevelDone(uint32_t level, float gems);
    static void BuySkin(const std::string& skinName, float price);
    static void UpgradeSkin(const std::string& skinName, float price, uint32_t upgradeLevel);
    static void ChooseSkin(const std::string& skinName, uint32_t upgradeLevel);

    // ---- user properties
    /// The Firebase back-end's user property; nothing without that back-end.
    static void SetUserProperty(const std::string& name, const std::string& value);
    /// Adds to the stored total and sets its property to the new total: "spent_coins" /
    /// "total_spend_coins", "earned_gems" / "total_earn_gems", "spent_bucks" / "total_spend_bucks".
    static void SetCoinsSpentUserProperty(float coins);
    static void SetGemsEarnedUserProperty(float gems);
    static void SetBucksSpentUserProperty(float bucks);
    /// The counters' properties "sessions_count" and "matches_count" with their stored values.
    static void SetSessionsUserProperty();
    static void SetMatchesUserProperty();

    // ---- routes and play time
    /// The F route: nothing in a development build or for an empty name.
    static void SendFirebaseAnalytics(const std::string& eventName,
                                      const std::optional<Parameters>& parameters);
    /// The U route.
    static void SendBuiltinAnalytics(const std::string& eventName,
                                     const std::optional<Parameters>& parameters);
    /// {"minutes_in_game", TotalGameMinutes}.
    static Parameters TotalMinutesDictionary();
    /// Saved minutes plus the counter's, rounded to 2 decimals (halves to even).
    static double TotalGameMinutes();
    /// Minutes of foreground play before the current foreground stretch.
    static double SavedGameMinutes();
    static void SetSavedGameMinutes(double minutes);
    /// When the coin shop's video item was last rewarded; the minimum date before.
    static lang::DateTime LastVideoShopItemShowDate();
    static void SetLastVideoShopItemShowDate(lang::DateTime value);
    /// On leaving: the property "total_minutes_in_game", then the stretch's minutes are saved and the counter
    /// starts again. Nothing on the return.
    static void OnApplicationEnteredBackground(bool entered);
    /// At the application's end: the rounded total is saved.
    static void GameQuit();

    /// Whether the F route is closed (a development build). Tests of the routes set what a store build does;
    /// none goes back to the build's flag.
    static bool IsDevelopmentBuild();
    static void OverrideDevelopmentBuild(std::optional<bool> isDevelopmentBuild);

  private:
    static void ResetStatics();
};

}  // namespace game

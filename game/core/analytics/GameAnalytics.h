#pragma once
// The game's analytics vocabulary: one operation per event, each building the event's parameters (texts, in
// the order given) and sending it on its routes: the engine maker's built-in analytics (U) and the Firebase
// back-end through the framework's analytics manager (F, skipped in a development build). User properties go
// to the Firebase back-end the analytics processor has started, when there is one.
//
// This holds the events and totals the player record reports (purchases, upgrades, skins, coins spent, gems
// earned). The built-in route writes each event as one line of the platform log (category "GameAnalytics")
// until the engine maker's analytics stand-in takes it; the play-time counter behind "minutes_in_game" joins
// with the rest of the vocabulary. Fire and forget; main thread.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace game {

class GameAnalytics {
  public:
    /// Upgrades are reported at every fifth level.
    static constexpr uint32_t EVENTS_UPGRADE_STEP = 5;
    static constexpr uint32_t EventUpgradeStep() { return EVENTS_UPGRADE_STEP; }

    static constexpr const char* TOTAL_INGAME_MINUTES_KEY = "total_ingame_minutes";
    static constexpr const char* SPENT_COINS_KEY = "spent_coins";
    static constexpr const char* EARNED_GEMS_KEY = "earned_gems";
    /// The platform-log category of the built-in route.
    static constexpr const char* BUILTIN_LOG_CATEGORY = "GameAnalytics";

    /// Parameter name and text, in the order they are sent.
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    /// "unlock_content" (U, F).
    static void SendUnlockContentEvent(const std::string& contentClass, const std::string& contentType,
                                       const std::string& unlockType);
    /// "upgrade_content" (U, F), only when `upgradeValue` is a multiple of EventUpgradeStep.
    static void TrySendUpgradeContentEvent(const std::string& contentClass, const std::string& contentType,
                                           uint32_t upgradeValue);
    /// "spend_ingame_currency" (U, F), only when `upgradeValue` is a multiple of EventUpgradeStep (purchases
    /// pass 0).
    static void SendSpendIngameCurrencyEvent(const std::string& currencyAmount,
                                             const std::string& contentClass, const std::string& contentType,
                                             const std::string& type, uint32_t upgradeValue);
    /// "gift_claim" (U, F): the daily gift of `day` (counted from 1) was taken.
    static void SendGiftClaimEvent(int day);
    /// "off_claim" (U, F): the offline income was taken.
    static void SendClaimRewardEvent();
    /// "skin_buy_done", "skin_upgrade", "skin_choose" (F).
    static void BuySkin(const std::string& skinName, float price);
    static void UpgradeSkin(const std::string& skinName, float price, uint32_t upgradeLevel);
    static void ChooseSkin(const std::string& skinName, uint32_t upgradeLevel);

    /// The Firebase back-end's user property; nothing without that back-end.
    static void SetUserProperty(const std::string& name, const std::string& value);
    /// Adds to the stored total ("spent_coins", "earned_gems") and sets its property ("total_spend_coins",
    /// "total_earn_gems") to the new total.
    static void SetCoinsSpentUserProperty(float coins);
    static void SetGemsEarnedUserProperty(float gems);

    /// The F route: nothing in a development build or for an empty name.
    static void SendFirebaseAnalytics(const std::string& eventName, const Parameters& parameters);
    /// The U route.
    static void SendBuiltinAnalytics(const std::string& eventName, const Parameters& parameters);

    /// Minutes of foreground play, rounded to 2 decimals (halves to even).
    static double TotalGameMinutes();
    static double SavedGameMinutes();
    static void SetSavedGameMinutes(double minutes);

  private:
    static void SendBoth(const std::string& eventName, const Parameters& parameters);
    static std::pair<std::string, std::string> Minutes();
};

}  // namespace game

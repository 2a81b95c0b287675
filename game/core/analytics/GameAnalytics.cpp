/*
 * Turns game happenings into named events with text parameters and hands them to two back-ends,
 * and keeps the stored totals that feed the user properties. An event method usually passes a
 * builder to SendBoth, which runs it for each route; the route functions then convert the ordered
 * list to what their back-end takes. Play time joins the minutes in the preference store with the
 * running TimeCollector counter, and the background handler moves the counter into the store.
 * Initialize must run before that handler and the quit handler are attached; the mutex guards only
 * the small State, not the preferences.
 */
#include "game/core/analytics/GameAnalytics.h"

// The events, their parameters in order (m = "minutes_in_game") and their routes:
//
//   session_start_internet / _nointernet  -                                              U F
//   unlock_content         content_class, content_type, m, unlock_type                  U F
//   upgrade_content        content_class, content_type, m, upgrade_value                U F  (every 5th
//   level) spend_ingame_currency  currency_type, currency_amount, content_class, content_type, m  U F  (every
//   5th) gift_claim             m, gift_id ("day_<n>")                                        U F off_claim
//   m                                                             U F match_start            m, content_type,
//   lvl, bullet_total                            U F match_finish           m, content_type, coins_total,
//   result_type, lvl, bullet_total,
//                          misses_total; F adds skin_name                                U F
//   tutorial_1_start       m                                                             U F
//   tutorial_1_finish      m, coins_total                                                U F
//   settings_popup_terms_of_use_click  -                                                 U F
//   purchase_first/second/third  product_id, m       U (own count) and F (own count)
//   inapp_purchase         validation_type, product_id, m, matches_count                 U
//   bank_show/try/done     m, placement                                                  U F
//   bank_skip              m                                                             U F
//   bonus_show/click/try/done/deny  placement, m                                         U F
//   reset_level_click / _skip  m                                                         F
//   reset_level_done       m, lvl, gems_earned                                           F
//   skin_buy_done          m, skin_name, price                                           F
//   skin_upgrade           m, skin_name, price, lvl_upgrade                              F
//   skin_choose            m, skin_name, lvl_upgrade                                     F
//   ab_test_remote, appsflyer_id_did_fetch: sent directly (ABTest, Firebase), F in every build

#include <atomic>
#include <cmath>
#include <functional>
#include <mutex>

#include "framework/abstractions/IPurchaseItemResult.h"
#include "framework/abstractions/IStoreItem.h"
#include "framework/android/QroApplicationStateRegister.h"
#include "framework/scheduling/Sheduler.h"
#include "framework/services/Services.h"
#include "framework/storage/CustomPlayerPrefs.h"
#include "framework/util/BuildInfo.h"
#include "framework/util/StaticState.h"
#include "game/core/analytics/Matches.h"
#include "game/core/analytics/Sessions.h"
#include "game/core/analytics/TimeCollector.h"
#include "game/shell/store/IAPs.h"
#include "platform/engine/device/Application.h"
#include "platform/lang/NumberText.h"
#include "platform/sdk/engineanalytics/EngineAnalytics.h"
#include "services/firebase/FirebaseAnalyticsServiceImplementor.h"

namespace game {

namespace {

using framework::CustomPlayerPrefs;
using lang::NumberText;
using Build = std::function<GameAnalytics::Parameters()>;

// Process-wide state, read and written under `mutex`. ResetStatics returns the other fields to
// these initial values.
struct State {
    std::mutex mutex;
    // Empty means no override, so the build's own flag decides; a held false is an override too
    // and opens the F route.
    std::optional<bool> developmentBuild;
    bool initialized = false;
    // Kept here so that the subscription outlives Initialize and ResetStatics can end it.
    lang::Subscription quit;
};

// Built on first use, so no caller depends on the order in which static objects of other
// translation units are constructed.
State& Get() {
    static State state;
    return state;
}

// One handler object serves both the add in Initialize and the removal in ResetStatics, so the
// removal names exactly what was added.
const framework::QroApplicationStateRegister::Handler& BackgroundHandler() {
    static const framework::QroApplicationStateRegister::Handler handler(
        &GameAnalytics::OnApplicationEnteredBackground);
    return handler;
}

// Zero passes as well, since 0 % 5 is 0: values 0, 5 and 10 are reported, while 4 and 7 are not.
bool IsReported(uint32_t value) {
    return value % GameAnalytics::EVENTS_UPGRADE_STEP == 0;
}

// Reads the play time at the moment of the call, so the pair belongs in a list built just before
// sending and should not be kept for later events.
std::pair<std::string, std::string> Minutes() {
    return {GameAnalytics::MINUTES_IN_GAME, NumberText::ToString(GameAnalytics::TotalGameMinutes())};
}

template <class T>
std::string Text(T value) {
    return NumberText::ToString(value);
}

/// Both routes, each with parameters built for it.
void SendBoth(const std::string& eventName, const Build& build) {
    // The builders capture the caller's arguments by reference; that holds because both calls run
    // before SendBoth returns and `build` is not stored here.
    GameAnalytics::SendBuiltinAnalytics(eventName, build());
    GameAnalytics::SendFirebaseAnalytics(eventName, build());
}

// Passes nullopt rather than an empty list; the routes treat the two alike.
void SendBothWithoutParameters(const std::string& eventName) {
    GameAnalytics::SendBuiltinAnalytics(eventName, std::nullopt);
    GameAnalytics::SendFirebaseAnalytics(eventName, std::nullopt);
}

/// "purchase_first" ... "purchase_third" for the counts 1 to 3, else empty.
std::string PurchaseCountEvent(int32_t count) {
    switch (count) {
        case 1:
            return "purchase_first";
        case 2:
            return "purchase_second";
        case 3:
            return "purchase_third";
        // The empty text is the signal both purchase counters test before sending: from the fourth
        // purchase on they still store the count but send no event.
        default:
            return {};
    }
}

// Takes an increment and returns the new running total, already stored, so the property sent
// afterwards matches the store. With 100 stored, an amount of 25.5 stores and returns 125.5.
float AddToTotal(const char* key, float amount) {
    const float total = CustomPlayerPrefs::GetFloat(key) + amount;
    CustomPlayerPrefs::SetFloat(key, total);
    return total;
}

}  // namespace

// ============================================================================================ start-up

void GameAnalytics::Initialize() {
    {
        // The inner block ends the lock before the session event is sent. SendFirebaseAnalytics
        // asks IsDevelopmentBuild, which locks this same non-recursive mutex, so sending with it
        // held would block the thread on itself.
        std::lock_guard lock(Get().mutex);
        // Guards only the registrations: a repeated call adds no second listener but does send
        // another session event.
        if (!Get().initialized) {
            Get().initialized = true;
            framework::StaticState::Register(&GameAnalytics::ResetStatics);
            framework::QroApplicationStateRegister::AddOnApplicationEnteredBackground(BackgroundHandler());
            Get().quit =
                framework::Sheduler::OnDestred().Subscribe(lang::Delegate<void()>(&GameAnalytics::GameQuit));
        }
    }
    // Any kind of connection counts as online; only NotReachable selects the offline name.
    const bool online =
        engine::Application::InternetReachability() != engine::NetworkReachability::NotReachable;
    SendBothWithoutParameters(online ? "session_start_internet" : "session_start_nointernet");
}

// ============================================================================================ events

void GameAnalytics::SendUnlockContentEvent(const std::string& contentClass, const std::string& contentType,
                                           const std::string& unlockType) {
    SendBoth("unlock_content", [&] {
        return Parameters{{"content_class", contentClass},
                          {"content_type", contentType},
                          Minutes(),
                          {"unlock_type", unlockType}};
    });
}

void GameAnalytics::TrySendUpgradeContentEvent(const std::string& contentClass,
                                               const std::string& contentType, uint32_t upgradeValue) {
    // Returns before a parameter is built, so a skipped level costs no preference read: level 10
    // is sent on both routes, level 12 on neither.
    if (!IsReported(upgradeValue)) return;
    SendBoth("upgrade_content", [&] {
        return Parameters{{"content_class", contentClass},
                          {"content_type", contentType},
                          Minutes(),
                          {"upgrade_value", Text(upgradeValue)}};
    });
}

void GameAnalytics::SendSpendIngameCurrencyEvent(const std::string& currencyAmount,
                                                 const std::string& contentClass,
                                                 const std::string& contentType, const std::string& type,
                                                 uint32_t upgradeValue) {
    // The level only filters and is not among the parameters. Spending that has no level passes 0,
    // which the filter lets through, so it is reported each time.
    if (!IsReported(upgradeValue)) return;
    SendBoth("spend_ingame_currency", [&] {
        return Parameters{{"currency_type", type},
                          {"currency_amount", currencyAmount},
                          {"content_class", contentClass},
                          {"content_type", contentType},
                          Minutes()};
    });
}

void GameAnalytics::SendGiftClaimEvent(int32_t day) {
    // The day is written as a plain number after the prefix: day 3 gives "day_3".
    SendBoth("gift_claim", [&] { return Parameters{Minutes(), {"gift_id", "day_" + Text(day)}}; });
}

void GameAnalytics::SendClaimRewardEvent() {
    SendBoth("off_claim", [] { return Parameters{Minutes()}; });
}

void GameAnalytics::SendMatchStartEvent(const std::string& contentType, const std::string& level,
                                        const std::string& totalBullets) {
    SendBoth("match_start", [&] {
        return Parameters{
            Minutes(), {"content_type", contentType}, {"lvl", level}, {"bullet_total", totalBullets}};
    });
}

void GameAnalytics::SendMatchFinishEvent(const std::string& contentType, const std::string& coinsTotal,
                                         bool isWin, const std::string& level, const std::string& bulletTotal,
                                         const std::string& missedBullets, const std::string& skinName) {
    // SendBoth does not fit here because the routes differ by one parameter. The shared seven are
    // built by this lambda, so a parameter added here reaches both routes.
    const auto build = [&] {
        return Parameters{Minutes(),
                          {"content_type", contentType},
                          {"coins_total", coinsTotal},
                          {"result_type", isWin ? "win" : "lose"},
                          {"lvl", level},
                          {"bullet_total", bulletTotal},
                          {"misses_total", missedBullets}};
    };
    SendBuiltinAnalytics("match_finish", build());
    // A fresh list rather than a copy of the first, which keeps the once-per-route reading of play
    // time that SendBoth has.
    Parameters firebase = build();
    // Appended after the built-in route was served, so the skin stays out of that event and comes
    // last in this one.
    firebase.emplace_back("skin_name", skinName);
    SendFirebaseAnalytics("match_finish", firebase);
}

void GameAnalytics::StartFirstTutorialEvent() {
    SendBoth("tutorial_1_start", [] { return Parameters{Minutes()}; });
}

void GameAnalytics::FinishFirstTutorialEvent(const std::string& totalCoins, const std::string&) {
    SendBoth("tutorial_1_finish", [&] { return Parameters{Minutes(), {"coins_total", totalCoins}}; });
}

void GameAnalytics::SendGDPRSettingClickEvent() {
    SendBothWithoutParameters("settings_popup_terms_of_use_click");
}

// The count is stored before the event is chosen, so it advances whether or not an event follows.
// The third purchase stores 3 and sends "purchase_third"; the fourth stores 4 and sends nothing.
// This counter has its own key, so it can differ from the Firebase one when callers invoke the two
// methods for different purchases.
void GameAnalytics::TrySendPurchaseCountBuiltinAnalytics(const std::string& productId) {
    const int32_t count = CustomPlayerPrefs::GetInt(PURCHASES_WITHOUT_SUBSCRIPTION_KEY, 0) + 1;
    CustomPlayerPrefs::SetInt(PURCHASES_WITHOUT_SUBSCRIPTION_KEY, count);
    const std::string eventName = PurchaseCountEvent(count);
    if (!eventName.empty()) SendBuiltinAnalytics(eventName, Parameters{{"product_id", productId}, Minutes()});
}

void GameAnalytics::TrySendPurchaseCountFirebase(const std::string& productId) {
    const int32_t count = CustomPlayerPrefs::GetInt(PURCHASES_WITHOUT_WEEK_SUBSCRIPTION_KEY, 0) + 1;
    CustomPlayerPrefs::SetInt(PURCHASES_WITHOUT_WEEK_SUBSCRIPTION_KEY, count);
    const std::string eventName = PurchaseCountEvent(count);
    if (!eventName.empty())
        SendFirebaseAnalytics(eventName, Parameters{{"product_id", productId}, Minutes()});
    // Outside the condition, so the property keeps following the count after the third purchase.
    // It also goes out in a development build, where the event itself is dropped by
    // SendFirebaseAnalytics.
    SetUserProperty("total_purchases_count", Text(count));
}

void GameAnalytics::SendIAPPurchaseBuiltinAnalytics(const framework::IPurchaseItemResult& purchaseResult) {
    // A result without a store item still sends the event, with an empty product id; the check
    // prevents reading the id through a null item.
    const auto item = purchaseResult.StoreItem();
    const std::string productId = item ? IAPs::GetPostfixProductID(item->ProductId()) : std::string();
    // The validation text is fixed, as nothing here inspects the outcome of the purchase: callers
    // should come here only once they regard it as valid.
    SendBuiltinAnalytics("inapp_purchase", Parameters{{"validation_type", "valid"},
                                                      {"product_id", productId},
                                                      Minutes(),
                                                      {"matches_count", Text(Matches::Count())}});
}

void GameAnalytics::BankShowEvent(const std::string& placement) {
    SendBoth("bank_show", [&] { return Parameters{Minutes(), {"placement", placement}}; });
}
void GameAnalytics::BankTryEvent(const std::string& placement) {
    SendBoth("bank_try", [&] { return Parameters{Minutes(), {"placement", placement}}; });
}
void GameAnalytics::BankDoneEvent(const std::string& placement) {
    SendBoth("bank_done", [&] { return Parameters{Minutes(), {"placement", placement}}; });
}
void GameAnalytics::BankSkipEvent() {
    SendBoth("bank_skip", [] { return Parameters{Minutes()}; });
}

void GameAnalytics::IngameBonusShow(const std::string& placement) {
    SendBoth("bonus_show", [&] { return Parameters{{"placement", placement}, Minutes()}; });
}
void GameAnalytics::IngameBonusClick(const std::string& placement) {
    SendBoth("bonus_click", [&] { return Parameters{{"placement", placement}, Minutes()}; });
}
// The offer methods share the "bonus_" event names with the two bonus methods above, so renaming
// one event affects the series as a whole.
void GameAnalytics::IngameOfferTry(const std::string& placement) {
    SendBoth("bonus_try", [&] { return Parameters{{"placement", placement}, Minutes()}; });
}
void GameAnalytics::IngameOfferDone(const std::string& placement) {
    SendBoth("bonus_done", [&] { return Parameters{{"placement", placement}, Minutes()}; });
}
// The event name says "deny" although the method says skip; reports are keyed by the event name.
void GameAnalytics::IngameOfferSkip(const std::string& placement) {
    SendBoth("bonus_deny", [&] { return Parameters{{"placement", placement}, Minutes()}; });
}

void GameAnalytics::ResetLevelClick() {
    SendFirebaseAnalytics("reset_level_click", Parameters{Minutes()});
}
void GameAnalytics::ResetLevelSkip() {
    SendFirebaseAnalytics("reset_level_skip", Parameters{Minutes()});
}
// The gems are only reported here; the running total changes through SetGemsEarnedUserProperty,
// which the caller invokes separately.
void GameAnalytics::ResetLevelDone(uint32_t level, float gems) {
    SendFirebaseAnalytics("reset_level_done",
                          Parameters{Minutes(), {"lvl", Text(level)}, {"gems_earned", Text(gems)}});
}

void GameAnalytics::BuySkin(const std::string& skinName, float price) {
    SendFirebaseAnalytics("skin_buy_done",
                          Parameters{Minutes(), {"skin_name", skinName}, {"price", Text(price)}});
}
void GameAnalytics::UpgradeSkin(const std::string& skinName, float price, uint32_t upgradeLevel) {
    SendFirebaseAnalytics(
        "skin_upgrade",
        Parameters{
            Minutes(), {"skin_name", skinName}, {"price", Text(price)}, {"lvl_upgrade", Text(upgradeLevel)}});
}
void GameAnalytics::ChooseSkin(const std::string& skinName, uint32_t upgradeLevel) {
    SendFirebaseAnalytics(
        "skin_choose", Parameters{Minutes(), {"skin_name", skinName}, {"lvl_upgrade", Text(upgradeLevel)}});
}

// ============================================================================================ user
// properties

void GameAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    const auto processor = framework::Services::AnalyticsProcessor();
    if (!processor) return;
    if (auto firebase = processor->GetService<services::FirebaseAnalyticsServiceImplementor>())
        firebase->SetUserProperty(name, value);
}

// Pass the amount of this one spending, not a total: the sum is kept in the store, so calling
// twice for the same spending counts it twice. The same holds for the gems and bucks below.
void GameAnalytics::SetCoinsSpentUserProperty(float coins) {
    SetUserProperty("total_spend_coins", Text(AddToTotal(SPENT_COINS_KEY, coins)));
}

void GameAnalytics::SetGemsEarnedUserProperty(float gems) {
    SetUserProperty("total_earn_gems", Text(AddToTotal(EARNED_GEMS_KEY, gems)));
}

void GameAnalytics::SetBucksSpentUserProperty(float bucks) {
    SetUserProperty("total_spend_bucks", Text(AddToTotal(SPENT_BUCKS_KEY, bucks)));
}

// Sends the stored count without changing it, so it can be repeated freely; the matches method
// below works the same way.
void GameAnalytics::SetSessionsUserProperty() {
    SetUserProperty("sessions_count", Text(Sessions::Count()));
}

void GameAnalytics::SetMatchesUserProperty() {
    SetUserProperty("matches_count", Text(Matches::Count()));
}

// ============================================================================================ routes

void GameAnalytics::SendFirebaseAnalytics(const std::string& eventName,
                                          const std::optional<Parameters>& parameters) {
    // IsDevelopmentBuild takes the state mutex, so no caller may hold it when sending on this
    // route.
    if (IsDevelopmentBuild() || eventName.empty()) return;
    const auto analytics = framework::Services::AnalyticsManager();
    if (!analytics) return;
    framework::OptionalEventParameters texts;
    // An empty list leaves `texts` unset, so the back-end sees the same thing for an empty list as
    // for nullopt.
    if (parameters && !parameters->empty()) {
        texts.emplace();
        // Assigned by name, so each name should appear once in a list: a repeated one would keep
        // the later text.
        for (const auto& [name, value] : *parameters) (*texts)[name] = value;
    }
    analytics->SendEvent(lang::TypeOf<services::FirebaseAnalyticsServiceImplementor>(), eventName, texts);
}

void GameAnalytics::SendBuiltinAnalytics(const std::string& eventName,
                                         const std::optional<Parameters>& parameters) {
    // Unlike the Firebase route, this one has no check for the build or for an empty name, which
    // is why the purchase counter tests its name before calling.
    std::optional<sdk::EngineAnalyticsParameters> map;
    if (parameters && !parameters->empty())
        map = sdk::EngineAnalyticsParameters(parameters->begin(), parameters->end());
    sdk::EngineAnalytics::CustomEvent(eventName, map);
}

GameAnalytics::Parameters GameAnalytics::TotalMinutesDictionary() {
    return Parameters{Minutes()};
}

double GameAnalytics::TotalGameMinutes() {
    // The counter holds seconds, hence the division by 60. With 10 saved minutes and 95 seconds
    // counted the sum is 11.5833; times 100 and rounded it is 1158, which gives 11.58.
    return std::nearbyint((SavedGameMinutes() + TimeCollector::Value() / 60.0) * 100.0) / 100.0;
}

double GameAnalytics::SavedGameMinutes() {
    return CustomPlayerPrefs::GetDouble(TOTAL_INGAME_MINUTES_KEY, 0.0);
}

void GameAnalytics::SetSavedGameMinutes(double minutes) {
    CustomPlayerPrefs::SetDouble(TOTAL_INGAME_MINUTES_KEY, minutes);
}

// The minimum date stands for "not yet", so callers can compare it with other dates without a
// separate check.
lang::DateTime GameAnalytics::LastVideoShopItemShowDate() {
    return CustomPlayerPrefs::GetDateTime(LAST_VIDEO_SHOP_ITEM_SHOW_DATE_KEY, lang::DateTime::MinValue());
}

void GameAnalytics::SetLastVideoShopItemShowDate(lang::DateTime value) {
    CustomPlayerPrefs::SetDateTime(LAST_VIDEO_SHOP_ITEM_SHOW_DATE_KEY, value);
}

void GameAnalytics::OnApplicationEnteredBackground(bool entered) {
    if (!entered) return;
    // Must come first: the total includes the counter, which is cleared below.
    SetUserProperty("total_minutes_in_game", Text(TotalGameMinutes()));
    // Adds the unrounded stretch, so rounding does not build up over many short visits: 30 seconds
    // add exactly 0.5. TotalGameMinutes is rounded and serves for reporting.
    SetSavedGameMinutes(SavedGameMinutes() + TimeCollector::Value() / 60.0);
    // Cleared only after saving. Clearing earlier would lose the stretch, and leaving it would
    // count the same seconds again at the next departure.
    TimeCollector::SetValue(0.0f);
}

// When the application was sent to the background before and did not resume, the counter is 0 and
// this merely stores the saved minutes again, rounded to hundredths.
void GameAnalytics::GameQuit() {
    SetSavedGameMinutes(TotalGameMinutes());
}

bool GameAnalytics::IsDevelopmentBuild() {
    std::lock_guard lock(Get().mutex);
    // value_or lets a set override win in either direction, true or false.
    return Get().developmentBuild.value_or(framework::BuildInfo::IsDevelopmentBuild);
}

void GameAnalytics::OverrideDevelopmentBuild(std::optional<bool> isDevelopmentBuild) {
    // Registered here as well as in Initialize, since an override may be set without Initialize
    // having run and must still be undone by the reset.
    framework::StaticState::Register(&GameAnalytics::ResetStatics);
    std::lock_guard lock(Get().mutex);
    Get().developmentBuild = isDevelopmentBuild;
}

// Undoes Initialize and the override. Stored preferences stay as they are, so totals and purchase
// counts survive a reset.
void GameAnalytics::ResetStatics() {
    framework::QroApplicationStateRegister::RemoveOnApplicationEnteredBackground(BackgroundHandler());
    std::lock_guard lock(Get().mutex);
    Get().developmentBuild.reset();
    // Together with the removed listener and the ended subscription, this lets the next Initialize
    // register everything again without duplicates.
    Get().initialized = false;
    Get().quit.Reset();
}

}  // namespace game

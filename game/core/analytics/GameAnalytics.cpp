#include "game/core/analytics/GameAnalytics.h"

#include <cmath>

#include "framework/abstractions/ModulesSamplingAbTestData.h"
#include "framework/services/Services.h"
#include "framework/storage/CustomPlayerPrefs.h"
#include "framework/util/BuildInfo.h"
#include "platform/lang/Log.h"
#include "platform/lang/NumberText.h"
#include "platform/lang/TypeRegistry.h"

namespace game {
namespace {

const lang::Type* FirebaseBackEnd() {
    return lang::TypeRegistry::Find(framework::ModulesSamplingAbTestData::FirebaseModule);
}

bool IsReported(uint32_t value) {
    return value % GameAnalytics::EVENTS_UPGRADE_STEP == 0;
}

std::string Escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out;
}

}  // namespace

std::pair<std::string, std::string> GameAnalytics::Minutes() {
    return {"minutes_in_game", lang::NumberText::ToString(TotalGameMinutes())};
}

double GameAnalytics::SavedGameMinutes() {
    return framework::CustomPlayerPrefs::GetDouble(TOTAL_INGAME_MINUTES_KEY, 0.0);
}

void GameAnalytics::SetSavedGameMinutes(double minutes) {
    framework::CustomPlayerPrefs::SetDouble(TOTAL_INGAME_MINUTES_KEY, minutes);
}

double GameAnalytics::TotalGameMinutes() {
    return std::nearbyint(SavedGameMinutes() * 100.0) / 100.0;
}

void GameAnalytics::SendFirebaseAnalytics(const std::string& eventName, const Parameters& parameters) {
    if (framework::BuildInfo::IsDevelopmentBuild || eventName.empty()) return;
    const auto analytics = framework::Services::AnalyticsManager();
    const lang::Type* firebase = FirebaseBackEnd();
    if (!analytics || !firebase) return;
    analytics->SendEvent(*firebase, eventName,
                         framework::EventParameters(parameters.begin(), parameters.end()));
}

void GameAnalytics::SendBuiltinAnalytics(const std::string& eventName, const Parameters& parameters) {
    std::string line = eventName;
    if (!parameters.empty()) {
        line += " {";
        for (size_t i = 0; i < parameters.size(); ++i) {
            if (i) line += ", ";
            line += "\"" + Escaped(parameters[i].first) + "\": \"" + Escaped(parameters[i].second) + "\"";
        }
        line += "}";
    }
    lang::Log::Info(BUILTIN_LOG_CATEGORY, line);
}

void GameAnalytics::SendBoth(const std::string& eventName, const Parameters& parameters) {
    SendBuiltinAnalytics(eventName, parameters);
    SendFirebaseAnalytics(eventName, parameters);
}

void GameAnalytics::SendUnlockContentEvent(const std::string& contentClass, const std::string& contentType,
                                           const std::string& unlockType) {
    SendBoth("unlock_content", {{"content_class", contentClass},
                                {"content_type", contentType},
                                Minutes(),
                                {"unlock_type", unlockType}});
}

void GameAnalytics::TrySendUpgradeContentEvent(const std::string& contentClass,
                                               const std::string& contentType, uint32_t upgradeValue) {
    if (!IsReported(upgradeValue)) return;
    SendBoth("upgrade_content", {{"content_class", contentClass},
                                 {"content_type", contentType},
                                 Minutes(),
                                 {"upgrade_value", lang::NumberText::ToString(upgradeValue)}});
}

void GameAnalytics::SendSpendIngameCurrencyEvent(const std::string& currencyAmount,
                                                 const std::string& contentClass,
                                                 const std::string& contentType, const std::string& type,
                                                 uint32_t upgradeValue) {
    if (!IsReported(upgradeValue)) return;
    SendBoth("spend_ingame_currency", {{"currency_type", type},
                                       {"currency_amount", currencyAmount},
                                       {"content_class", contentClass},
                                       {"content_type", contentType},
                                       Minutes()});
}

void GameAnalytics::SendGiftClaimEvent(int day) {
    SendBoth("gift_claim", {Minutes(), {"gift_id", "day_" + lang::NumberText::ToString(day)}});
}

void GameAnalytics::SendClaimRewardEvent() {
    SendBoth("off_claim", {Minutes()});
}

void GameAnalytics::BuySkin(const std::string& skinName, float price) {
    SendFirebaseAnalytics("skin_buy_done",
                          {Minutes(), {"skin_name", skinName}, {"price", lang::NumberText::ToString(price)}});
}

void GameAnalytics::UpgradeSkin(const std::string& skinName, float price, uint32_t upgradeLevel) {
    SendFirebaseAnalytics("skin_upgrade", {Minutes(),
                                           {"skin_name", skinName},
                                           {"price", lang::NumberText::ToString(price)},
                                           {"lvl_upgrade", lang::NumberText::ToString(upgradeLevel)}});
}

void GameAnalytics::ChooseSkin(const std::string& skinName, uint32_t upgradeLevel) {
    SendFirebaseAnalytics(
        "skin_choose",
        {Minutes(), {"skin_name", skinName}, {"lvl_upgrade", lang::NumberText::ToString(upgradeLevel)}});
}

void GameAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    const auto processor = framework::Services::AnalyticsProcessor();
    const lang::Type* firebase = FirebaseBackEnd();
    if (!processor || !firebase) return;
    if (auto service = processor->GetService(*firebase).As<framework::IAnalyticsService>())
        service->SetUserProperty(name, value);
}

void GameAnalytics::SetCoinsSpentUserProperty(float coins) {
    const float total = framework::CustomPlayerPrefs::GetFloat(SPENT_COINS_KEY) + coins;
    framework::CustomPlayerPrefs::SetFloat(SPENT_COINS_KEY, total);
    SetUserProperty("total_spend_coins", lang::NumberText::ToString(total));
}

void GameAnalytics::SetGemsEarnedUserProperty(float gems) {
    const float total = framework::CustomPlayerPrefs::GetFloat(EARNED_GEMS_KEY) + gems;
    framework::CustomPlayerPrefs::SetFloat(EARNED_GEMS_KEY, total);
    SetUserProperty("total_earn_gems", lang::NumberText::ToString(total));
}

}  // namespace game

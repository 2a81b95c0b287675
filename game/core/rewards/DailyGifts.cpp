/*
 * Runs the daily gift on two stored values, the moment of the last gift and the index of the next
 * day, and on a designer asset that lists the days. IsGiftAvailable decides whether a gift is due;
 * TakeGift stamps the moment, reports the claim and advances the day. TakeGift does not test
 * availability itself, so the caller asks first. GetCoins and GetConfigsByDay look a day up
 * through Day, which also absorbs a missing asset.
 */
#include "game/core/rewards/DailyGifts.h"

#include "framework/storage/CustomPlayerPrefs.h"
#include "framework/util/StaticState.h"
#include "game/core/analytics/GameAnalytics.h"
#include "game/core/balance/Arsenal.h"
#include "game/core/profile/Player.h"
#include "platform/engine/render/Sprite.h"
#include "platform/lang/TimeSpan.h"

namespace game {

using framework::CustomPlayerPrefs;

void DescribeType(lang::TypeBuilder<TypeReward>& t) {
    t.Named("Game.TypeReward")
        .Value("Small", TypeReward::Small)
        .Value("Medium", TypeReward::Medium)
        .Value("Large", TypeReward::Large);
}

void DescribeType(lang::TypeBuilder<DailyGiftData>& t) {
    t.Named("Game.DailyGiftData")
        .Field("Multiplier", &DailyGiftData::Multiplier)
        .Field("Type", &DailyGiftData::Type);
}

void DescribeType(lang::TypeBuilder<DailyGiftConfig>& t) {
    t.Named("Game.DailyGiftConfig")
        .Field("Type", &DailyGiftConfig::Type)
        .Field("BackSimple", &DailyGiftConfig::BackSimple)
        .Field("BackToday", &DailyGiftConfig::BackToday)
        .Field("CoinsClaimed", &DailyGiftConfig::CoinsClaimed)
        .Field("CoinsToday", &DailyGiftConfig::CoinsToday)
        .Field("CoinsFuture", &DailyGiftConfig::CoinsFuture)
        .Field("BigCoins", &DailyGiftConfig::BigCoins);
}

void DescribeType(lang::TypeBuilder<DailyGifts>& t) {
    t.Named("Game.DailyGifts")
        .Base<engine::ScriptableObject>()
        .Field("rewardConfig", &DailyGifts::rewardConfig)
        .Field("rewards", &DailyGifts::rewards);
}

ResourceAsset<DailyGifts>& DailyGifts::asset() {
    static ResourceAsset<DailyGifts> holder{PATH};
    // The comma expression puts the registration into a static initialiser, so it runs on the
    // first call and not again on later ones.
    static const bool registered = (framework::StaticState::Register([] { holder.Reset(); }), true);
    (void)registered;
    return holder;
}

int DailyGifts::DaysCount() {
    std::shared_ptr<DailyGifts> gifts = asset().Value();
    return gifts ? static_cast<int>(gifts->rewards.size()) : 0;
}

// The pointer leads into the asset's own vector: use it at once and do not keep it past a change
// of rewards or a reset of the asset.
const DailyGiftData* DailyGifts::Day(int day) {
    std::shared_ptr<DailyGifts> gifts = asset().Value();
    if (!gifts || day < 0 || day >= static_cast<int>(gifts->rewards.size())) return nullptr;
    return &gifts->rewards[static_cast<size_t>(day)];
}

lang::DateTime DailyGifts::LastDateGet() {
    return CustomPlayerPrefs::GetDateTime(LAST_DATE_GET, lang::DateTime::Now() - lang::TimeSpan::FromDays(1));
}

void DailyGifts::SetLastDateGet(lang::DateTime value) {
    CustomPlayerPrefs::SetDateTime(LAST_DATE_GET, value, false);
}

// A cycle without days has nothing to wrap around: the stored day is kept as it is.
int DailyGifts::DailyGiftDay() {
    const int stored = CustomPlayerPrefs::GetInt(DAILY_GIFT_DAY, 0);
    const int days = DaysCount();
    // Wraps on reading too, in case the cycle is shorter than when the day was stored: 6 in a
    // cycle of 5 days reads as 1.
    return days > 0 ? stored % days : stored;
}

void DailyGifts::SetDailyGiftDay(int value) {
    const int days = DaysCount();
    CustomPlayerPrefs::SetInt(DAILY_GIFT_DAY, days > 0 ? value % days : value, false);
}

bool DailyGifts::IsGiftAvailable() {
    const lang::DateTime now = lang::DateTime::Now();
    lang::DateTime last = LastDateGet();
    // With 18:00 stored and the clock now at 12:00, counting restarts at 12:00 and the next gift
    // is due at 12:00 tomorrow.
    if (now < last) last = now;  // the clock was set back
    // Stored even when unchanged: a missing date would otherwise be worked out from the clock
    // again on the next call.
    SetLastDateGet(last);
    return (now - last).TotalDays() >= 1.0;
}

void DailyGifts::TakeGift() {
    SetLastDateGet(lang::DateTime::Now());
    // On the last of 7 days the index is 6: the event gets 7, and SetDailyGiftDay stores 7 % 7 =
    // 0.
    const int day = DailyGiftDay();
    GameAnalytics::SendGiftClaimEvent(day + 1);
    SetDailyGiftDay(day + 1);
}

float DailyGifts::GetCoins(int day) {
    const DailyGiftData* gift = Day(day);
    return gift ? Arsenal::GetWeaponPower(Player::CurrentWeapon()) * gift->Multiplier : 0.0f;
}

DailyGiftConfig DailyGifts::GetConfigsByDay(int day) {
    const DailyGiftData* gift = Day(day);
    if (!gift) return {};
    // Day returned an entry, so the asset is loaded and needs no second null test. If two configs
    // share a size, the first wins.
    for (const DailyGiftConfig& config : asset().Value()->rewardConfig)
        if (config.Type == gift->Type) return config;
    return {};
}

lang::DateTime DailyGifts::GetTime() {
    return lang::DateTime::Now() + lang::TimeSpan::FromHours(24);
}

}  // namespace game

/*
 * Turns time away into coins: the minutes between a stored UTC moment and now go to PlayerConfig,
 * and the result is added to a stored bank. The public methods reach EnsureStarted directly or
 * through one another, so whichever is called first hooks the background event and credits the
 * earlier absence before doing its own work. Paying out takes two calls: TakeOfflineReward reads
 * the bank and ResetOfflineCoinsBank empties it.
 */
#include "game/core/rewards/OfflineReward.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include "framework/android/QroApplicationStateRegister.h"
#include "framework/storage/CustomPlayerPrefs.h"
#include "framework/util/StaticState.h"
#include "game/core/abtest/ABTest.h"
#include "game/core/abtest/InGameAbTestData.h"
#include "game/core/analytics/GameAnalytics.h"
#include "game/core/balance/PlayerConfig.h"
#include "platform/lang/TimeSpan.h"

namespace game {

using framework::CustomPlayerPrefs;

namespace {

struct StartState {
    std::mutex mutex;
    bool started = false;
};

StartState& Started() {
    static StartState state;
    return state;
}

}  // namespace

void OfflineReward::EnsureStarted() {
    {
        std::lock_guard lock(Started().mutex);
        if (Started().started) return;
        // Set before AddCoinsToBank below, which comes back into this method: with the flag still
        // false it would recurse without end. The lock ends before that call too, as the mutex is
        // not recursive.
        Started().started = true;
        framework::StaticState::Register(&OfflineReward::ResetStatics);
    }
    framework::QroApplicationStateRegister::AddOnApplicationEnteredBackground(&OfflineReward::OnGameFocus);
    AddCoinsToBank();
}

void OfflineReward::ResetStatics() {
    framework::QroApplicationStateRegister::RemoveOnApplicationEnteredBackground(&OfflineReward::OnGameFocus);
    std::lock_guard lock(Started().mutex);
    Started().started = false;
}

lang::DateTime OfflineReward::LastUtcDate() {
    EnsureStarted();
    return CustomPlayerPrefs::GetDateTime(LAST_UTC_DATE, lang::DateTime::UtcNow());
}

void OfflineReward::SetLastUtcDate(lang::DateTime value) {
    EnsureStarted();
    CustomPlayerPrefs::SetDateTime(LAST_UTC_DATE, value, false);
}

float OfflineReward::OfflineCoinsBank() {
    EnsureStarted();
    return CustomPlayerPrefs::GetFloat(OFFLINE_COINS_BANK, 0.0f);
}

void OfflineReward::SetOfflineCoinsBank(float value) {
    EnsureStarted();
    CustomPlayerPrefs::SetFloat(OFFLINE_COINS_BANK, value, false);
}

void OfflineReward::AddCoinsToBank() {
    EnsureStarted();
    // Taken after EnsureStarted, whose first run has already credited the absence and moved the
    // date; the span left here is then close to zero.
    const lang::DateTime now = lang::DateTime::UtcNow();
    if (now < LastUtcDate()) SetLastGameDate();  // the clock was set back: nothing is earned
    // After a clock set back, the date just stored is slightly later than now, and the lower bound
    // turns that negative span into 0. An absence of 45 minutes counts as 45, one of 300 as 180.
    // The cap is per absence; the bank itself keeps adding up.
    const auto minutes =
        std::clamp(static_cast<float>((now - LastUtcDate()).TotalMinutes()), 0.0f, MAX_MINUTES);
    SetOfflineCoinsBank(OfflineCoinsBank() + PlayerConfig::GetOfflineReward(minutes));
    SetLastGameDate();
}

void OfflineReward::SetLastGameDate() {
    SetLastUtcDate(lang::DateTime::UtcNow());
}

void OfflineReward::OnGameFocus(bool isGameUnFocus) {
    if (isGameUnFocus)
        SetLastGameDate();
    else
        AddCoinsToBank();
}

float OfflineReward::TakeOfflineReward() {
    EnsureStarted();
    GameAnalytics::SendClaimRewardEvent();
    return OfflineCoinsBank();
}

void OfflineReward::ResetOfflineCoinsBank() {
    SetOfflineCoinsBank(0.0f);
}

uint32_t OfflineReward::GetSimpleMultiplier() {
    EnsureStarted();
    return 2;
}

uint32_t OfflineReward::GetBonusMultiplier() {
    EnsureStarted();
    const float multiplier = ABTest::GetInGameAbTestData()->offlineRewardMultiplier;
    // Cut before doubling: 2.9 becomes 2 and gives 4, and a value below 1 gives 0. The floor at 0
    // comes before the cast, because converting a negative float such as -2 to unsigned is
    // undefined.
    return static_cast<uint32_t>(std::max(0.0f, std::trunc(multiplier))) * 2;
}

lang::DateTime OfflineReward::GetFullReward() {
    EnsureStarted();
    // Local time, unlike the stored UTC date: Notification compares its hour with a local morning
    // hour.
    return lang::DateTime::Now() + lang::TimeSpan::FromMinutes(MAX_MINUTES);
}

}  // namespace game

/*
 * Reports level, stage, advertisement and purchase events to AppMetrica, with counters kept in the
 * player preferences so that they outlast a run. The reporting methods take mutex_, update the
 * counters and pass a parameter list to Report. LevelStart opens a level, the progress calls stamp
 * it and LevelFinish closes it, while Start closes one left open earlier. The advertisement
 * callbacks do not use their argument, so VideoAdsStarted saves the placement on the shared
 * instance for them. Values have to be read before the step that advances or clears them.
 */
#include "services/analytics/AnalyticsSystem.h"

#include <atomic>
#include <cmath>

#include "framework/services/ComponentFactory.h"
#include "framework/util/StaticState.h"
#include "platform/engine/device/Application.h"
#include "platform/engine/storage/PlayerPrefs.h"
#include "platform/engine/time/Time.h"
#include "platform/lang/Log.h"
#include "platform/lang/StringFormat.h"

namespace services {

namespace {

using engine::PlayerPrefs;

std::atomic<AnalyticsSystem*> instance{nullptr};

void ResetInstance() {
    instance = nullptr;
}

float GameTime() {
    return engine::Time::ScaledTime();
}

/// Whole seconds, cut toward zero.
int64_t WholeSeconds(double seconds) {
    return static_cast<int64_t>(std::trunc(seconds));
}

void Log(const std::string& text) {
    lang::Log::Info(AnalyticsSystem::LogCategory, text);
}

// Widens a counter to the 64-bit integer used in the parameter lists, so that it can stand in a
// braced list next to texts and flags.
int64_t Int(int32_t value) {
    return value;
}

}  // namespace

void DescribeType(lang::TypeBuilder<AnalyticsSystem>& t) {
    t.Named("Modules.Analytics.AnalyticsSystem")
        .Base<engine::Behaviour>()
        .Attribute(framework::ComponentFactory::Key, framework::ComponentFactory::For<AnalyticsSystem>());
}

AnalyticsSystem* AnalyticsSystem::Instance() {
    return instance.load();
}

// ============================================================================================ counters

int32_t AnalyticsSystem::LevelCount() {
    // Holds the number the next level will get, so it is 1 before the first start. Once a level
    // has started, its own number is LevelCount() - 1.
    return PlayerPrefs::GetInt(LevelCountKey, 1);
}
void AnalyticsSystem::SetLevelCount(int32_t value) {
    PlayerPrefs::SetInt(LevelCountKey, value);
}
int32_t AnalyticsSystem::LevelProgress() {
    return PlayerPrefs::GetInt(LevelProgressKey, 0);
}
void AnalyticsSystem::SetLevelProgress(int32_t value) {
    PlayerPrefs::SetInt(LevelProgressKey, value);
    // Stamps the time of the change, which LevelFinish takes as the end of the level.
    SetLevelProgressTime(GameTime());
}
float AnalyticsSystem::LevelProgressTime() {
    return PlayerPrefs::GetFloat(LevelProgressTimeKey, GameTime());
}
void AnalyticsSystem::SetLevelProgressTime(float value) {
    PlayerPrefs::SetFloat(LevelProgressTimeKey, value);
}
bool AnalyticsSystem::IsWaitingLevelFinish() {
    // True from LevelStart to LevelFinish, and also across a restart, because it is stored.
    return PlayerPrefs::GetInt(IsWaitingLevelFinishKey, 0) == 1;
}
void AnalyticsSystem::SetIsWaitingLevelFinish(bool value) {
    PlayerPrefs::SetInt(IsWaitingLevelFinishKey, value ? 1 : 0);
}
int32_t AnalyticsSystem::StageCount() {
    return PlayerPrefs::GetInt(StageCountKey, 1);
}
void AnalyticsSystem::SetStageCount(int32_t value) {
    PlayerPrefs::SetInt(StageCountKey, value);
}
int32_t AnalyticsSystem::PrestigeCount() {
    return PlayerPrefs::GetInt(PrestigeCountKey, 1);
}
void AnalyticsSystem::SetPrestigeCount(int32_t value) {
    PlayerPrefs::SetInt(PrestigeCountKey, value);
}
int32_t AnalyticsSystem::StageStarted() {
    // -1 means that no stage is running; StageFinish and Start put it back to that.
    return PlayerPrefs::GetInt(StageStartedKey, -1);
}
void AnalyticsSystem::SetStageStarted(int32_t value) {
    PlayerPrefs::SetInt(StageStartedKey, value);
}
int32_t AnalyticsSystem::LevelStarted() {
    return PlayerPrefs::GetInt(LevelStartedKey, -1);
}
void AnalyticsSystem::SetLevelStarted(int32_t value) {
    PlayerPrefs::SetInt(LevelStartedKey, value);
}
int32_t AnalyticsSystem::LevelNameStarted() {
    return PlayerPrefs::GetInt(LevelNameStartedKey, LevelStarted());
}
void AnalyticsSystem::SetLevelNameStarted(int32_t value) {
    PlayerPrefs::SetInt(LevelNameStartedKey, value);
}
int32_t AnalyticsSystem::ContinueCountReward() {
    return PlayerPrefs::GetInt(ContinueCountRewardKey, 0);
}
void AnalyticsSystem::SetContinueCountReward(int32_t value) {
    PlayerPrefs::SetInt(ContinueCountRewardKey, value);
}
float AnalyticsSystem::LevelStartTime() {
    return PlayerPrefs::GetFloat(LevelStartTimeKey, GameTime());
}
void AnalyticsSystem::SetLevelStartTime(float value) {
    PlayerPrefs::SetFloat(LevelStartTimeKey, value);
}
lang::DateTime AnalyticsSystem::StageStartTime() {
    // A missing or unreadable text gives the present time, so a duration measured from it comes
    // out at about zero. This is wall-clock UTC and not the game clock of the level times, so the
    // two kinds must not be mixed.
    lang::DateTime stored;
    if (PlayerPrefs::HasKey(StageStartTimeKey) &&
        lang::DateTime::TryParse(PlayerPrefs::GetString(StageStartTimeKey), stored))
        return stored.ToUniversalTime();
    return lang::DateTime::UtcNow();
}
void AnalyticsSystem::SetStageStartTime(lang::DateTime value) {
    PlayerPrefs::SetString(StageStartTimeKey, value.ToUniversalTime().ToString("o"));
}
std::string AnalyticsSystem::CurrentLevelType() {
    return PlayerPrefs::GetString(CurrentLevelTypeKey, "normal");
}
void AnalyticsSystem::SetCurrentLevelType(std::string_view value) {
    PlayerPrefs::SetString(CurrentLevelTypeKey, value);
}

// ============================================================================================ lifecycle

void AnalyticsSystem::OnEnable() {
    framework::StaticState::Register(&ResetInstance);
    instance = this;
}

void AnalyticsSystem::Start() {
    // LevelFinish locks mutex_ again while it is held here, and LevelStart does the same, so
    // mutex_ has to be recursive.
    std::lock_guard lock(mutex_);
    // A running stage is simply forgotten, but an open level is closed with "leave", using the
    // number, times and progress stored when it was played.
    if (StageStarted() != -1) SetStageStarted(-1);
    if (IsWaitingLevelFinish()) LevelFinish("leave");
}

void AnalyticsSystem::OnDestroy() {
    // Clears the pointer only if it still names this object, so a component destroyed after
    // another was enabled does not wipe the newer one. On a mismatch the exchange writes the
    // current pointer into its first argument, hence the local copy of this.
    AnalyticsSystem* self = this;
    instance.compare_exchange_strong(self, nullptr);
}

// ============================================================================================ level and
// stage

void AnalyticsSystem::LevelStart(int32_t level_number, int32_t level_name, const std::string& level_type) {
    std::lock_guard lock(mutex_);
    // Must come before the setters: LevelFinish reads the old level's number, name, type and start
    // time from the same keys. A level still open when the next one starts is reported as won.
    if (IsWaitingLevelFinish()) LevelFinish("win");
    SetLevelStarted(level_number);
    SetLevelNameStarted(level_name);
    SetCurrentLevelType(level_type);
    SetLevelStartTime(GameTime());
    Log(lang::Format(
        "[Analytics] LevelStart(level_number: {0}, level_name: {1}, level_type: {2}, level_count: {3})",
        level_number, level_name, level_type, LevelCount()));
    Report("level_start",
           {{"level_number", Int(LevelStarted())},
            {"level_name", Int(level_name)},
            {"level_count", Int(LevelCount())},
            {"level_type", CurrentLevelType()},
            {"level_loop", Int(PrestigeCount())}},
           true);
    // Goes up only after the report: with nothing stored, the first level reports 1 and stores 2,
    // and its finish reports 2 - 1 = 1.
    SetLevelCount(LevelCount() + 1);
    SetIsWaitingLevelFinish(true);
    SetLevelProgress(0);
    SetLevelProgressTime(GameTime());
    // Saved at once, so that a run cut short during the level still leaves the waiting flag for a
    // later Start to find.
    PlayerPrefs::Save();
}

void AnalyticsSystem::LevelFinish(const std::string& result) {
    std::lock_guard lock(mutex_);
    // The time runs to the last progress stamp, not to the present: with a start at 12.5 and the
    // last stamp at 47.75 it is 35.25, reported as 35. As both ends are stored, a later run can
    // close the level without mixing in its own game clock. With no progress since LevelStart the
    // result is close to zero.
    const int64_t time = WholeSeconds(static_cast<double>(LevelProgressTime()) - LevelStartTime());
    const int32_t levelCount = LevelCount() - 1;
    Log(
        lang::Format("[Analytics] LevelFinish(level_number: {0}, level_name: {1}, level_count: {2}, "
                     "level_random: {3}, time: {4}, result: {5}, progress: {6}",
                     LevelStarted(), LevelNameStarted(), levelCount, 0, time, result, LevelProgress()));
    Report("level_finish",
           {{"level_number", Int(LevelStarted())},
            {"level_name", Int(LevelNameStarted())},
            {"level_count", Int(levelCount)},
            {"level_random", int64_t{0}},
            {"time", time},
            {"result", result},
            {"progress", Int(LevelProgress())},
            {"level_type", CurrentLevelType()},
            {"level_loop", Int(PrestigeCount())}},
           true);
    SetIsWaitingLevelFinish(false);
}

void AnalyticsSystem::StageStart() {
    std::lock_guard lock(mutex_);
    // The count goes up before the report and serves as the stage number, unlike the level count:
    // from the default of 1, the first stage is number 2.
    SetStageCount(StageCount() + 1);
    SetStageStarted(StageCount());
    Report("stage_start",
           {{"stage_number", Int(StageStarted())},
            {"stage_name", Int(StageStarted())},
            {"stage_count", Int(StageCount())},
            {"level_number", Int(LevelStarted())},
            {"level_name", Int(LevelStarted())},
            {"level_count", Int(LevelCount() - 1)},
            {"level_type", CurrentLevelType()}},
           true);
}

void AnalyticsSystem::StageFinish(const std::string& result, float progress) {
    std::lock_guard lock(mutex_);
    Log(lang::Format(
        "[Analytics] stage_number: {0}, stage_name: {1}, stage_count: {2}, result: {3}, time: {4}, "
        "progress: {5}, continue: {6}",
        StageStarted(), "", "", result, "", progress, ""));
    const int64_t time = WholeSeconds((lang::DateTime::UtcNow() - StageStartTime()).TotalSeconds());
    Report("stage_finish",
           {{"stage_number", Int(StageStarted())},
            {"stage_name", "stage_" + std::to_string(StageStarted())},
            {"stage_count", Int(StageCount())},
            {"result", result},
            {"time", time},
            {"progress", progress},
            {"continue", Int(ContinueCountReward())},
            {"level_number", Int(LevelStarted())},
            {"level_name", "level_" + std::to_string(LevelStarted())},
            {"level_count", Int(LevelCount() - 1)},
            {"level_type", CurrentLevelType()}},
           true);
    // Comes last, because the parameters above read the stage number.
    SetStageStarted(-1);
}

// ============================================================================================ advertisements

void AnalyticsSystem::VideoAdsAvailable(const std::string& placement, const std::string& ad_type,
                                        const std::string& result, bool connection) {
    std::lock_guard lock(mutex_);
    // Repeated "not_available" results are reported once for each of the two ad types until some
    // other result arrives, and that result clears both flags whatever its ad type. Two of them
    // for "rewarded" give one event; after an interstitial result other than "not_available", the
    // next one for "rewarded" is reported again. Other ad types are not held back.
    if (result != "not_available") {
        interstitialAvailableCheck_ = false;
        rewardAvailableCheck_ = false;
    } else if (ad_type == "rewarded") {
        if (rewardAvailableCheck_) return;
        rewardAvailableCheck_ = true;
    } else if (ad_type == "interstitial") {
        if (interstitialAvailableCheck_) return;
        interstitialAvailableCheck_ = true;
    }
    Report("video_ads_available",
           {{"placement", placement}, {"ad_type", ad_type}, {"result", result}, {"connection", connection}},
           false);
}

void AnalyticsSystem::VideoAdsStarted(const std::string& placement, const std::string& ad_type,
                                      const std::string& result, bool connection) {
    std::lock_guard lock(mutex_);
    // Begins a new show: a click flag left from the last one would swallow this one's first
    // "clicked" and its "watched".
    clicked_ = false;
    // Goes to the shared instance, where the ad callbacks look for it, even when this call reaches
    // another component.
    if (ad_type == "interstitial") Holder().savedInterPlacement_ = placement;
    if (ad_type == "rewarded") Holder().savedRewardPlacement_ = placement;
    Report("video_ads_started",
           {{"placement", placement}, {"ad_type", ad_type}, {"result", result}, {"connection", connection}},
           true);
}

void AnalyticsSystem::VideoAdsWatched(const std::string& placement, const std::string& ad_type,
                                      const std::string& result, bool connection) {
    std::lock_guard lock(mutex_);
    // After a click, further clicks and "watched" are dropped until the next VideoAdsStarted:
    // clicked, clicked, watched sends one event. Without a click "watched" goes out, and "failed"
    // is not filtered. Both ad types share the flag, so shows are expected one at a time.
    if (result == "clicked") {
        if (clicked_) return;
        clicked_ = true;
    } else if (result == "watched" && clicked_) {
        return;
    }
    Report("video_ads_watch",
           {{"placement", placement},
            {"ad_type", ad_type},
            {"result", result},
            {"connection", connection},
            {"level_number", Int(LevelStarted())},
            {"level_name", Int(LevelNameStarted())},
            {"level_loop", Int(PrestigeCount())},
            {"level_count", Int(LevelCount() - 1)}},
           true);
}

// ============================================================================================ the rest

void AnalyticsSystem::RateUs(const std::string& show_reason, int32_t rate_result) {
    std::lock_guard lock(mutex_);
    Log(lang::Format("[Analytics] show_reason: {0}, rate_result: {1}", show_reason, rate_result));
    Report("rate_us", {{"show_reason", show_reason}, {"rate_result", Int(rate_result)}}, true);
}

// Also carries upgrades, boosters, house upgrades and achievements, told apart by skin_type. It
// takes the lock for those callers, which do not lock themselves.
void AnalyticsSystem::SkinUnlock(const std::string& skin_type, const std::string& skin_name,
                                 const std::string& unlock_type) {
    std::lock_guard lock(mutex_);
    Report("skin_unlock", {{"skin_type", skin_type}, {"skin_name", skin_name}, {"unlock_type", unlock_type}},
           true);
}

void AnalyticsSystem::Upgrade(const std::string& name, const std::string& currency,
                              const std::string& level_of_upgrade, int32_t) {
    // Level "3" of "speed" bought with "gold" is reported as skin_name "speed_3" with unlock_type
    // "gold"; the last argument is not used.
    SkinUnlock("upgrade", name + "_" + level_of_upgrade, currency);
}

void AnalyticsSystem::BuyBooster(const std::string& name, const std::string& currency,
                                 const std::string& price, int32_t current_level) {
    Log(lang::Format("[Analytics][BuyBooster] name: {0}, currency: {1}, price: {2}, current_level: {3}", name,
                     currency, price, current_level));
    SkinUnlock("booster", name, currency);
}

void AnalyticsSystem::UpgradeHouse(const std::string& name, const std::string& currency,
                                   int32_t level_of_upgrade, int32_t current_level) {
    Log(lang::Format(
        "[Analytics][UpgradeHouse] name: {0}, currency: {1}, level_of_upgrade: {2}, current_level: {3}", name,
        currency, level_of_upgrade, current_level));
    SkinUnlock("house", name + "_" + std::to_string(level_of_upgrade), "prestige_currency");
}

void AnalyticsSystem::AchievementClaim(const std::string& name, int32_t level_of_achievement,
                                       int32_t current_level) {
    Log(lang::Format("[Analytics][AchievementClaim] name: {0}, level_of_achievement: {1}, current_level: {2}",
                     name, level_of_achievement, current_level));
    // The spelling of the skin_type is part of the reported data; changing it would split
    // achievements over two values in the reports.
    SkinUnlock("achievment", name + "_" + std::to_string(level_of_achievement), AchievementUnlockType);
}

void AnalyticsSystem::OnPurchase(const std::string& id, const std::string& cathegory,
                                 const std::optional<std::string>& revenue, const std::string& currency) {
    std::lock_guard lock(mutex_);
    // A purchase without revenue is reported with an empty price text, not with zero.
    const std::string price = revenue.value_or(std::string());
    Log(lang::Format("[Analytics][Purchase] id: {0}, cathegory: {1}, revenue: {2}, currency: {3}", id,
                     cathegory, price, currency));
    Report("payment_succeed",
           {{"inapp_id", id}, {"inapp_type", cathegory}, {"currency", currency}, {"price", price}}, false);
}

void AnalyticsSystem::DancerAppear(const std::string& name, const std::string& type, int32_t level_progress,
                                   int32_t current_level) {
    std::lock_guard lock(mutex_);
    // No event is sent here; the progress and its time stamp are kept for the next level_finish.
    SetLevelProgress(level_progress);
    Log(lang::Format(
        "[Analytics] [DancerAppear] name: {0}, type: {1}, level_progress: {2}, current_level: {3}", name,
        type, level_progress, current_level));
}

void AnalyticsSystem::DancerBeaten(const std::string& name, const std::string& type, int32_t level_progress,
                                   int32_t current_level) {
    std::lock_guard lock(mutex_);
    SetLevelProgress(level_progress);
    Log(lang::Format(
        "[Analytics] [DancerBeaten] name: {0}, type: {1}, level_progress: {2}, current_level: {3}", name,
        type, level_progress, current_level));
}

void AnalyticsSystem::ResetForPrestige(int32_t prestige_gotten, int32_t current_level) {
    std::lock_guard lock(mutex_);
    // Reported as level_loop: 1 until the first prestige, 2 after it. The level and stage counts
    // are not reset and go on rising.
    SetPrestigeCount(PrestigeCount() + 1);
    Log(lang::Format("[Analytics][ResetForPrestige] prestige_gotten: {0}, current_level: {1}",
                     prestige_gotten, current_level));
}

// ============================================================================================ mediation
// callbacks

void AnalyticsSystem::OnAdLoadedEventInterstitial(const std::string&) {}
void AnalyticsSystem::OnAdLoadFailedEventInterstitial(const std::string&) {}
void AnalyticsSystem::OnAdDisplayedEventInterstitial(const std::string&) {}
void AnalyticsSystem::OnAdClickedEventInterstitial(const std::string&) {
    // The placement is the one saved by the last interstitial VideoAdsStarted, so that call has to
    // come before the ad's own callbacks.
    VideoAdsWatched(Holder().savedInterPlacement_, "interstitial", "clicked", HasConnection());
}
void AnalyticsSystem::OnAdHiddenEventInterstitial(const std::string&) {
    // For an interstitial, hiding counts as watched; if it was clicked before, VideoAdsWatched
    // drops this.
    VideoAdsWatched(Holder().savedInterPlacement_, "interstitial", "watched", HasConnection());
}
void AnalyticsSystem::OnAdDisplayFailedEventInterstitial(const std::string&) {
    VideoAdsWatched(Holder().savedInterPlacement_, "interstitial", "failed", HasConnection());
}
void AnalyticsSystem::OnAdRevenuePaidEventInterstitial(const std::string&) {}
void AnalyticsSystem::OnRewardedAdLoadedEvent(const std::string&) {}
void AnalyticsSystem::OnRewardedAdLoadFailedEvent(const std::string&) {}
void AnalyticsSystem::OnRewardedAdDisplayedEvent(const std::string&) {}
void AnalyticsSystem::OnRewardedAdClickedEvent(const std::string&) {
    VideoAdsWatched(Holder().savedRewardPlacement_, "rewarded", "clicked", HasConnection());
}
void AnalyticsSystem::OnRewardedAdRevenuePaidEvent(const std::string&) {}
void AnalyticsSystem::OnRewardedAdHiddenEvent(const std::string&) {}
void AnalyticsSystem::OnRewardedAdFailedToDisplayEvent(const std::string&) {
    VideoAdsWatched(Holder().savedRewardPlacement_, "rewarded", "failed", HasConnection());
}
void AnalyticsSystem::OnRewardedAdReceivedRewardEvent(const std::string&) {
    // For a rewarded ad the reward counts as watched, not the hiding, so an ad hidden without a
    // reward sends no "watched".
    VideoAdsWatched(Holder().savedRewardPlacement_, "rewarded", "watched", HasConnection());
}

// ============================================================================================ private

void AnalyticsSystem::Report(std::string_view eventName, sdk::AppMetricaParameters parameters, bool flush) {
    auto& plugin = sdk::AppMetrica::Instance();
    plugin.ReportEvent(eventName, std::move(parameters));
    // Asks for the buffered events to go out now. Events reported without it, the purchases and
    // availability results, are left in the buffer for a later flush or the library's own sending.
    if (flush) plugin.SendEventsBuffer();
}

// Falls back to this object while there is no shared instance; a placement saved then is found
// again only if the callback reaches the same object.
AnalyticsSystem& AnalyticsSystem::Holder() {
    AnalyticsSystem* current = Instance();
    return current ? *current : *this;
}

bool AnalyticsSystem::HasConnection() {
    return engine::Application::InternetReachability() != engine::NetworkReachability::NotReachable;
}

}  // namespace services

#pragma once
// The direct reporter of the level flow, advertisement views and a few economy events to the AppMetrica
// plugin (sdk::AppMetrica), beside the framework's analytics manager. Gameplay reaches it through Instance():
// the shooter at a level's start and end, the figure on every hit (SetLevelProgress), the prestige dialog
// and the advertising manager before each show; the mediation plugin's interstitial and rewarded callbacks
// reach its handlers.
//
// Its counters live in the engine's plain preference store (engine::PlayerPrefs, not the framework's typed
// encodings) under their own keys, so a level left open by closing the application is closed on the next
// start: when the component starts, a level still waiting for its finish is reported as "leave", with the
// times stored by the previous run. Game time is the engine's scaled time since start-up (Time::ScaledTime).
// Every "[Analytics]" line goes to the platform log (category "Analytics") in every build.
//
// Threads: gameplay calls on the main thread, the mediation callbacks arrive on the plugin's thread. One
// lock keeps each report whole, so the two never interleave their reads and writes of the counters.
//
// Keep one enabled before the first level starts and the first advertisement shows (the program makes a
// persistent one at start-up).

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/core/Behaviour.h"
#include "platform/lang/DateTime.h"
#include "platform/sdk/appmetrica/AppMetrica.h"

namespace services {

class AnalyticsSystem final : public engine::Behaviour {
  public:
    static constexpr const char* LogCategory = "Analytics";
    /// The unlock type of the achievement-claim report.
    static constexpr const char* AchievementUnlockType = "achievement_claim";

    // ---- preference keys
    static constexpr std::string_view LevelCountKey = "LevelCount";
    static constexpr std::string_view LevelProgressKey = "LevelProgress";
    static constexpr std::string_view LevelProgressTimeKey = "LevelProgressTime";
    static constexpr std::string_view IsWaitingLevelFinishKey = "IsWaitingLevelFinish";
    static constexpr std::string_view StageCountKey = "StageCount";
    static constexpr std::string_view PrestigeCountKey = "PrestigeCount";
    static constexpr std::string_view StageStartedKey = "StageStarted";
    static constexpr std::string_view LevelStartedKey = "LevelStarted";
    static constexpr std::string_view LevelNameStartedKey = "LevelNameStarted";
    static constexpr std::string_view ContinueCountRewardKey = "ContinueCountReward";
    static constexpr std::string_view LevelStartTimeKey = "LevelStartTime";
    static constexpr std::string_view StageStartTimeKey = "StageStartTime";
    static constexpr std::string_view CurrentLevelTypeKey = "CurrentLevelType";

    /// The component enabled last, or null (none enabled yet, or it was destroyed).
    static AnalyticsSystem* Instance();

    // ---- counters: each reads its key (its default when absent) and writes it without saving
    static int32_t LevelCount();  ///< 1
    static void SetLevelCount(int32_t value);
    static int32_t LevelProgress();  ///< percent, 0
    /// Also moves LevelProgressTime to the current game time.
    static void SetLevelProgress(int32_t value);
    static float LevelProgressTime();  ///< the current game time
    static void SetLevelProgressTime(float value);
    static bool IsWaitingLevelFinish();  ///< false
    static void SetIsWaitingLevelFinish(bool value);
    static int32_t StageCount();  ///< 1
    static void SetStageCount(int32_t value);
    static int32_t PrestigeCount();  ///< 1
    static void SetPrestigeCount(int32_t value);
    static int32_t StageStarted();  ///< -1
    static void SetStageStarted(int32_t value);
    static int32_t LevelStarted();  ///< -1
    static void SetLevelStarted(int32_t value);
    static int32_t LevelNameStarted();  ///< the value of LevelStarted
    static void SetLevelNameStarted(int32_t value);
    static int32_t ContinueCountReward();  ///< 0
    static void SetContinueCountReward(int32_t value);
    static float LevelStartTime();  ///< the current game time
    static void SetLevelStartTime(float value);
    /// Kept as invariant round-trip text (ISO 8601), so the locale cannot change how it reads back; absent
    /// or unreadable text gives the current UTC time.
    static lang::DateTime StageStartTime();
    static void SetStageStartTime(lang::DateTime value);
    static std::string CurrentLevelType();  ///< "normal"
    static void SetCurrentLevelType(std::string_view value);

    // ---- level and stage
    /// Closes a level still open with "win" first.
    void LevelStart(int32_t level_number, int32_t level_name, const std::string& level_type);
    void LevelFinish(const std::string& result);
    void StageStart();
    void StageFinish(const std::string& result, float progress);

    // ---- advertisements ("rewarded" and "interstitial" ad types)
    /// "not_available" is reported once per format until another result comes.
    void VideoAdsAvailable(const std::string& placement, const std::string& ad_type,
                           const std::string& result, bool connection);
    void VideoAdsStarted(const std::string& placement, const std::string& ad_type, const std::string& result,
                         bool connection);
    /// "clicked" and "watched" are reported once per show, whichever comes first.
    void VideoAdsWatched(const std::string& placement, const std::string& ad_type, const std::string& result,
                         bool connection);

    // ---- economy and the rest
    void RateUs(const std::string& show_reason, int32_t rate_result);
    void SkinUnlock(const std::string& skin_type, const std::string& skin_name,
                    const std::string& unlock_type);
    void Upgrade(const std::string& name, const std::string& currency, const std::string& level_of_upgrade,
                 int32_t current_level);
    void BuyBooster(const std::string& name, const std::string& currency, const std::string& price,
                    int32_t current_level);
    void UpgradeHouse(const std::string& name, const std::string& currency, int32_t level_of_upgrade,
                      int32_t current_level);
    void AchievementClaim(const std::string& name, int32_t level_of_achievement, int32_t current_level);
    /// No revenue gives the empty price.
    void OnPurchase(const std::string& id, const std::string& cathegory,
                    const std::optional<std::string>& revenue, const std::string& currency);
    void DancerAppear(const std::string& name, const std::string& type, int32_t level_progress,
                      int32_t current_level);
    void DancerBeaten(const std::string& name, const std::string& type, int32_t level_progress,
                      int32_t current_level);
    void ResetForPrestige(int32_t prestige_gotten, int32_t current_level);

    // ---- the mediation plugin's callbacks (by ad unit; the others of the fifteen report nothing)
    void OnAdLoadedEventInterstitial(const std::string& adUnitId);
    void OnAdLoadFailedEventInterstitial(const std::string& adUnitId);
    void OnAdDisplayedEventInterstitial(const std::string& adUnitId);
    void OnAdClickedEventInterstitial(const std::string& adUnitId);
    void OnAdHiddenEventInterstitial(const std::string& adUnitId);
    void OnAdDisplayFailedEventInterstitial(const std::string& adUnitId);
    void OnAdRevenuePaidEventInterstitial(const std::string& adUnitId);
    void OnRewardedAdLoadedEvent(const std::string& adUnitId);
    void OnRewardedAdLoadFailedEvent(const std::string& adUnitId);
    void OnRewardedAdDisplayedEvent(const std::string& adUnitId);
    void OnRewardedAdClickedEvent(const std::string& adUnitId);
    void OnRewardedAdRevenuePaidEvent(const std::string& adUnitId);
    void OnRewardedAdHiddenEvent(const std::string& adUnitId);
    void OnRewardedAdFailedToDisplayEvent(const std::string& adUnitId);
    void OnRewardedAdReceivedRewardEvent(const std::string& adUnitId);

  protected:
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void Report(std::string_view eventName, sdk::AppMetricaParameters parameters, bool flush);
    /// The component that keeps the placements of the shows: the static instance (this one without it).
    AnalyticsSystem& Holder();
    static bool HasConnection();

    std::recursive_mutex mutex_;
    bool interstitialAvailableCheck_ = false;
    bool rewardAvailableCheck_ = false;
    bool clicked_ = false;
    std::string savedInterPlacement_;
    std::string savedRewardPlacement_;
};

void DescribeType(lang::TypeBuilder<AnalyticsSystem>& t);

}  // namespace services

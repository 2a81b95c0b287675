#pragma once
// The games service on a Google Play build, through the makers' Java class
// "com.kendral.QroSocialGPGS.QroSocialGPGS" (static calls attach a calling thread other than the main one
// for the call). Every completion runs on the Java thread that delivers it, callbacks included. A scores or
// achievements text that is not the JSON expected gives the callback no list, as a failed load does.
//
// Authenticate, LoadUsers and LoadFriends do nothing here (neither Java nor the callback): signing in
// goes through the local user.
//
// Activate makes it the engine's active social platform (engine::Social), so the engine's own social calls
// come here; the engine keeps it from then on.
//
// Make it with std::make_shared: the scores, achievements and boards it makes keep it, and so does the
// engine.
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "framework/social/ISocialGpgs.h"
#include "framework/social/NativeScore.h"
#include "platform/android/JavaValue.h"
#include "platform/lang/Type.h"

namespace framework {

class IGpgsSettings;

class SocialGpgs final : public ISocialGpgs, public std::enable_shared_from_this<SocialGpgs> {
  public:
    static constexpr std::string_view InitMethodName = "QroSocialGPGSInit";
    static constexpr std::string_view UnlockAchievementMethodName = "QroSocialGPGSUnlockAchievement";
    static constexpr std::string_view SubmitScoreMethodName = "QroSocialGPGSSubmitScore";
    static constexpr std::string_view ShowAchievementsUiMethodName = "QroSocialGPGSShowAchievementsUI";
    static constexpr std::string_view ShowLeaderboardUiMethodName = "QroSocialGPGSShowLeaderboardUI";
    static constexpr std::string_view LoadScoresMethodName = "QroSocialGPGSLoadScores";
    static constexpr std::string_view LoadAchievementsMethodName = "QroSocialGPGSLoadAchievements";
    static constexpr std::string_view GetServerAuthCodeMethodName = "QroSocialGPGSGetServerAuthCode";
    static constexpr std::string_view HasPermissionMethodName = "QroSocialGPGSHasPermission";
    static constexpr std::string_view RequestPermissionMethodName = "QroSocialGPGSRequestPermission";
    static constexpr std::string_view SignOutMethodName = "QroSocialGPGSSignOut";

    /// Names the Java class for the bridge's static calls.
    struct QroSocialGPGS {};

    /// `settings` may be null; its web client id is used when it is not empty.
    SocialGpgs(std::shared_ptr<ILocalUserGpgs> localUser, std::shared_ptr<IGpgsSettings> settings);

    /// The Java time span a caller's time scope is sent as: Today Daily, Week Weekly, anything else AllTime.
    static LeaderboardTimeSpan TimeSpanOf(ScoreTimeScope timeScope);

    const std::string& webClientId() const { return webClientId_; }

    bool IsRequestedAuthCode() const override { return !webClientId_.empty(); }
    framework::LeaderboardConfiguration GetLeaderboardConfiguration() const override;
    void SetLeaderboardConfiguration(const framework::LeaderboardConfiguration& value) override;
    void Activate() override;
    void SignOut() override;
    /// Empty without a web client id, and Java is not asked.
    std::string GetServerAuthCode() override;
    bool HasPermission(GooglePermission permission) override;
    void RequestPermission(GooglePermission permission, BoolCallback callback) override;
    /// Without a callback nothing is asked. CurrentPlayer loads one entry (an object), the others a list.
    void LoadScores(const std::string& leaderboardID, LeaderboardType leaderboardType,
                    ScoreTimeScope timeScope, int32_t rowCount, ScoresCallback callback) override;

    std::shared_ptr<ILocalUserGpgs> localUser() const override { return localUser_; }
    void ReportProgress(const std::string& achievementID, double progress, BoolCallback callback) override;
    void ReportScore(int64_t score, const std::string& board, BoolCallback callback) override;
    std::shared_ptr<IAchievementGpgs> CreateAchievement() override;
    /// Without a callback nothing is asked. An empty list gives no list.
    void LoadAchievementDescriptions(AchievementsCallback callback) override;
    void LoadAchievements(AchievementsCallback callback) override;
    void ShowAchievementsUI() override;
    std::shared_ptr<ILeaderboardGpgs> CreateLeaderboard() override;
    void LoadScores(const std::string& leaderboardID, ScoresCallback callback) override;
    void LoadScores(const std::shared_ptr<ILeaderboardGpgs>& board, BoolCallback callback) override;
    bool GetLoading(const std::shared_ptr<ILeaderboardGpgs>& board) override;
    void ShowLeaderboardUI() override;
    void LoadUsers(const std::vector<std::string>& userIDs, UsersCallback callback) override;
    void Authenticate(const std::shared_ptr<ILocalUserGpgs>& user, BoolCallback callback) override;
    void Authenticate(const std::shared_ptr<ILocalUserGpgs>& user, BoolMessageCallback callback) override;
    void LoadFriends(const std::shared_ptr<ILocalUserGpgs>& user, BoolCallback callback) override;

  private:
    /// The list a scores text gives; none for empty text, JSON null or text that is not the JSON expected.
    std::optional<ScoreList> ParseScores(const android::JavaString& text, const std::string& leaderboardID,
                                         LeaderboardType leaderboardType);
    std::optional<AchievementList> ParseAchievements(const android::JavaString& text);

    std::string webClientId_;
    mutable std::mutex mutex_;  ///< the configuration
    framework::LeaderboardConfiguration configuration_;
    std::shared_ptr<ILocalUserGpgs> localUser_;
};

void DescribeType(lang::TypeBuilder<SocialGpgs::QroSocialGPGS>& t);

}  // namespace framework

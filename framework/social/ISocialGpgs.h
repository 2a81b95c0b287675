#pragma once
// The games service: activation, sign-out, server authorisation codes, permissions, leaderboards and
// achievements. Callbacks may be empty; where they run is the implementation's to say. It is an engine
// social platform too, so activating it can route the engine's own social calls here.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/social/GpgsEnumerations.h"
#include "framework/social/IAchievementGpgs.h"
#include "framework/social/ILeaderboardGpgs.h"
#include "framework/social/ILocalUserGpgs.h"
#include "framework/social/IScoreGpgs.h"
#include "framework/social/LeaderboardConfiguration.h"
#include "platform/engine/social/Social.h"

namespace framework {

class ISocialGpgs : public engine::ISocialPlatform {
  public:
    using BoolCallback = engine::ISocialPlatform::BoolCallback;
    using BoolMessageCallback = std::function<void(bool success, const std::string& message)>;
    /// None when the load failed.
    using ScoresCallback = std::function<void(const std::optional<ScoreList>& scores)>;
    using AchievementsCallback = std::function<void(const std::optional<AchievementList>& achievements)>;
    using UsersCallback = std::function<void(const std::optional<UserProfileList>& users)>;

    virtual ~ISocialGpgs() = default;

    /// Whether a web client id is set, so server authorisation codes can be had.
    virtual bool IsRequestedAuthCode() const = 0;
    virtual framework::LeaderboardConfiguration GetLeaderboardConfiguration() const = 0;
    virtual void SetLeaderboardConfiguration(const framework::LeaderboardConfiguration& value) = 0;
    /// Starts the games service for this game; the real one also becomes the engine's active social platform.
    virtual void Activate() = 0;
    virtual void SignOut() = 0;
    /// Empty text when none can be had.
    virtual std::string GetServerAuthCode() = 0;
    virtual bool HasPermission(GooglePermission permission) = 0;
    virtual void RequestPermission(GooglePermission permission, BoolCallback callback) = 0;
    /// `rowCount` -1 asks for every row.
    virtual void LoadScores(const std::string& leaderboardID, LeaderboardType leaderboardType,
                            ScoreTimeScope timeScope, int32_t rowCount, ScoresCallback callback) = 0;

    virtual std::shared_ptr<ILocalUserGpgs> localUser() const = 0;
    /// Only 100 unlocks `achievementID`; progress of incremental achievements is not reported.
    void ReportProgress(const std::string& achievementID, double progress,
                        BoolCallback callback) override = 0;
    void ReportScore(int64_t score, const std::string& board, BoolCallback callback) override = 0;
    virtual std::shared_ptr<IAchievementGpgs> CreateAchievement() = 0;
    virtual void LoadAchievementDescriptions(AchievementsCallback callback) = 0;
    virtual void LoadAchievements(AchievementsCallback callback) = 0;
    void ShowAchievementsUI() override = 0;
    /// A board with the configuration's type and time scope.
    virtual std::shared_ptr<ILeaderboardGpgs> CreateLeaderboard() = 0;
    /// The full load with the configuration's type, time scope and row count.
    virtual void LoadScores(const std::string& leaderboardID, ScoresCallback callback) = 0;
    /// The board's own load. A null board throws lang::ArgumentNullException.
    virtual void LoadScores(const std::shared_ptr<ILeaderboardGpgs>& board, BoolCallback callback) = 0;
    virtual bool GetLoading(const std::shared_ptr<ILeaderboardGpgs>& board) = 0;
    void ShowLeaderboardUI() override = 0;
    virtual void LoadUsers(const std::vector<std::string>& userIDs, UsersCallback callback) = 0;
    virtual void Authenticate(const std::shared_ptr<ILocalUserGpgs>& user, BoolCallback callback) = 0;
    virtual void Authenticate(const std::shared_ptr<ILocalUserGpgs>& user, BoolMessageCallback callback) = 0;
    virtual void LoadFriends(const std::shared_ptr<ILocalUserGpgs>& user, BoolCallback callback) = 0;
};

}  // namespace framework

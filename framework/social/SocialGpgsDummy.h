#pragma once
// The games service where there are no Google Play game services: nothing is shown or sent, boolean
// callbacks get false and list callbacks no list, at once on the caller's thread. The leaderboard
// configuration is kept like the real one's. Activate leaves the engine's social platform as it is.
#include <mutex>

#include "framework/social/ISocialGpgs.h"

namespace framework {

class SocialGpgsDummy final : public ISocialGpgs {
  public:
    bool IsRequestedAuthCode() const override { return false; }
    framework::LeaderboardConfiguration GetLeaderboardConfiguration() const override;
    void SetLeaderboardConfiguration(const framework::LeaderboardConfiguration& value) override;
    void Activate() override {}
    void SignOut() override {}
    std::string GetServerAuthCode() override { return {}; }
    bool HasPermission(GooglePermission) override { return false; }
    void RequestPermission(GooglePermission, BoolCallback callback) override { Fail(callback); }
    void LoadScores(const std::string&, LeaderboardType, ScoreTimeScope, int32_t,
                    ScoresCallback callback) override {
        if (callback) callback(std::nullopt);
    }

    /// None.
    std::shared_ptr<ILocalUserGpgs> localUser() const override { return nullptr; }
    void ReportProgress(const std::string&, double, BoolCallback callback) override { Fail(callback); }
    void ReportScore(int64_t, const std::string&, BoolCallback callback) override { Fail(callback); }
    /// None.
    std::shared_ptr<IAchievementGpgs> CreateAchievement() override { return nullptr; }
    void LoadAchievementDescriptions(AchievementsCallback callback) override {
        if (callback) callback(std::nullopt);
    }
    void LoadAchievements(AchievementsCallback callback) override {
        if (callback) callback(std::nullopt);
    }
    void ShowAchievementsUI() override {}
    /// None: a caller that loads a board must expect it.
    std::shared_ptr<ILeaderboardGpgs> CreateLeaderboard() override { return nullptr; }
    void LoadScores(const std::string&, ScoresCallback callback) override {
        if (callback) callback(std::nullopt);
    }
    void LoadScores(const std::shared_ptr<ILeaderboardGpgs>&, BoolCallback callback) override {
        Fail(callback);
    }
    bool GetLoading(const std::shared_ptr<ILeaderboardGpgs>&) override { return false; }
    void ShowLeaderboardUI() override {}
    void LoadUsers(const std::vector<std::string>&, UsersCallback callback) override {
        if (callback) callback(std::nullopt);
    }
    void Authenticate(const std::shared_ptr<ILocalUserGpgs>&, BoolCallback callback) override {
        Fail(callback);
    }
    void Authenticate(const std::shared_ptr<ILocalUserGpgs>&, BoolMessageCallback callback) override {
        if (callback) callback(false, std::string());
    }
    void LoadFriends(const std::shared_ptr<ILocalUserGpgs>&, BoolCallback callback) override {
        Fail(callback);
    }

  private:
    static void Fail(const BoolCallback& callback) {
        if (callback) callback(false);
    }

    mutable std::mutex mutex_;
    framework::LeaderboardConfiguration configuration_;
};

}  // namespace framework

#pragma once
// A leaderboard on a Google Play build. Loading asks the social object for every row of the board's type
// and time scope; a board of any type but CurrentPlayer then asks for the player's own entry, and reports
// only once both have come. The completions run on the Java thread; the board's state is guarded, so it can
// be read from any thread meanwhile.
//
// Make it with std::make_shared: a load in flight keeps the board alive.
#include <memory>
#include <mutex>
#include <string_view>

#include "framework/social/ILeaderboardGpgs.h"

namespace framework {

class ISocialGpgs;

class LeaderboardGpgs final : public ILeaderboardGpgs, public std::enable_shared_from_this<LeaderboardGpgs> {
  public:
    static constexpr std::string_view DefaultTitle = "Default";
    static constexpr uint32_t DefaultMaxRange = 25;
    static constexpr framework::LeaderboardType DefaultLeaderboardType =
        framework::LeaderboardType::CurrentPlayer;
    static constexpr ScoreTimeScope DefaultTimeScope = ScoreTimeScope::AllTime;

    /// A board with the defaults above; `social` may be null (loads then fail).
    explicit LeaderboardGpgs(std::shared_ptr<ISocialGpgs> social);
    LeaderboardGpgs(framework::LeaderboardType leaderboardType, ScoreTimeScope scope,
                    std::shared_ptr<ISocialGpgs> social);

    framework::LeaderboardType GetLeaderboardType() const override;
    void SetLeaderboardType(framework::LeaderboardType value) override;
    void LoadLocalUserScore(LoadCallback callback) override;
    void LoadScores(LoadCallback callback) override;
    bool loading() const override;
    std::string id() const override;
    void SetId(std::string value) override;
    std::string title() const override { return title_; }
    uint32_t maxRange() const override { return maxRange_; }
    ScoreTimeScope timeScope() const override;
    void SetTimeScope(ScoreTimeScope value) override;
    std::optional<ScoreList> scores() const override;
    std::shared_ptr<IScoreGpgs> localUserScore() const override;
    /// Not supported: each throws lang::NotImplementedException.
    UserScope userScope() const override;
    void SetUserScope(UserScope value) override;
    Range range() const override;
    void SetRange(Range value) override;
    void SetUserFilter(const std::vector<std::string>& userIds) override;

  private:
    void CompleteScores(const std::optional<ScoreList>& received, const LoadCallback& callback);
    void CompleteLocalUserScore(const std::optional<ScoreList>& received, const LoadCallback& callback);

    std::shared_ptr<ISocialGpgs> socialGpgs_;
    mutable std::mutex mutex_;
    std::string id_;
    std::string title_{DefaultTitle};
    uint32_t maxRange_ = DefaultMaxRange;
    ScoreTimeScope timeScope_ = DefaultTimeScope;
    framework::LeaderboardType leaderboardType_ = DefaultLeaderboardType;
    bool loading_ = false;
    std::optional<ScoreList> scores_;
    std::shared_ptr<IScoreGpgs> localUserScore_;
};

}  // namespace framework

#pragma once
// A leaderboard that loads its scores and the player's own score.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/social/GpgsEnumerations.h"
#include "framework/social/IScoreGpgs.h"

namespace framework {

class ILeaderboardGpgs {
  public:
    using LoadCallback = std::function<void(bool success)>;

    virtual ~ILeaderboardGpgs() = default;
    virtual framework::LeaderboardType GetLeaderboardType() const = 0;
    virtual void SetLeaderboardType(framework::LeaderboardType value) = 0;
    /// Loads the player's own entry into `localUserScore`; needs the board's scores loaded first.
    virtual void LoadLocalUserScore(LoadCallback callback) = 0;
    /// Loads `scores` (and, unless the type is CurrentPlayer, `localUserScore` after them).
    virtual void LoadScores(LoadCallback callback) = 0;
    virtual bool loading() const = 0;
    virtual std::string id() const = 0;
    virtual void SetId(std::string value) = 0;
    virtual std::string title() const = 0;
    virtual uint32_t maxRange() const = 0;
    virtual ScoreTimeScope timeScope() const = 0;
    virtual void SetTimeScope(ScoreTimeScope value) = 0;
    /// None until a load succeeds.
    virtual std::optional<ScoreList> scores() const = 0;
    virtual std::shared_ptr<IScoreGpgs> localUserScore() const = 0;
    virtual UserScope userScope() const = 0;
    virtual void SetUserScope(UserScope value) = 0;
    virtual Range range() const = 0;
    virtual void SetRange(Range value) = 0;
    virtual void SetUserFilter(const std::vector<std::string>& userIds) = 0;
};

}  // namespace framework

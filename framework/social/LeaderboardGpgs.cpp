/*
 * Runs a leaderboard's loads through the social object and keeps their results. LoadScores copies
 * the board's settings under the mutex and sends the request; CompleteScores stores the rows and
 * either calls back or goes on to LoadLocalUserScore, whose answer ends in CompleteLocalUserScore.
 * The loading flag stays set across both requests. The mutex is released before a call to the
 * social object or a callback, because it is not recursive and either may come back into this
 * board.
 */
#include "framework/social/LeaderboardGpgs.h"

#include "framework/social/ISocialGpgs.h"
#include "framework/util/CustomDebug.h"
#include "platform/lang/Exceptions.h"

namespace framework {

LeaderboardGpgs::LeaderboardGpgs(std::shared_ptr<ISocialGpgs> social) : socialGpgs_(std::move(social)) {}

LeaderboardGpgs::LeaderboardGpgs(framework::LeaderboardType leaderboardType, ScoreTimeScope scope,
                                 std::shared_ptr<ISocialGpgs> social)
    : socialGpgs_(std::move(social)), timeScope_(scope), leaderboardType_(leaderboardType) {}

framework::LeaderboardType LeaderboardGpgs::GetLeaderboardType() const {
    std::lock_guard lock(mutex_);
    return leaderboardType_;
}

void LeaderboardGpgs::SetLeaderboardType(framework::LeaderboardType value) {
    std::lock_guard lock(mutex_);
    leaderboardType_ = value;
}

bool LeaderboardGpgs::loading() const {
    std::lock_guard lock(mutex_);
    return loading_;
}

std::string LeaderboardGpgs::id() const {
    std::lock_guard lock(mutex_);
    return id_;
}

void LeaderboardGpgs::SetId(std::string value) {
    std::lock_guard lock(mutex_);
    id_ = std::move(value);
}

ScoreTimeScope LeaderboardGpgs::timeScope() const {
    std::lock_guard lock(mutex_);
    return timeScope_;
}

void LeaderboardGpgs::SetTimeScope(ScoreTimeScope value) {
    std::lock_guard lock(mutex_);
    timeScope_ = value;
}

// The list is copied under the lock, so a later load cannot change it in the caller's hands,
// though the score objects themselves are shared. It is nullopt until a load has brought at least
// one row.
std::optional<ScoreList> LeaderboardGpgs::scores() const {
    std::lock_guard lock(mutex_);
    return scores_;
}

std::shared_ptr<IScoreGpgs> LeaderboardGpgs::localUserScore() const {
    std::lock_guard lock(mutex_);
    return localUserScore_;
}

void LeaderboardGpgs::LoadScores(LoadCallback callback) {
    if (!socialGpgs_) {
        CustomDebug::LogError("Error: can't load scores!");
        if (callback) callback(false);
        return;
    }
    std::string board;
    framework::LeaderboardType type;
    ScoreTimeScope scope;
    {
        std::lock_guard lock(mutex_);
        loading_ = true;
        board = id_;
        type = leaderboardType_;
        scope = timeScope_;
    }
    // The captured pointer keeps the board alive until the answer comes. On a board that no
    // shared_ptr owns, shared_from_this throws std::bad_weak_ptr.
    auto self = shared_from_this();
    socialGpgs_->LoadScores(board, type, scope, -1,
                            [self, callback = std::move(callback)](const std::optional<ScoreList>& received) {
                                self->CompleteScores(received, callback);
                            });
}

void LeaderboardGpgs::CompleteScores(const std::optional<ScoreList>& received, const LoadCallback& callback) {
    bool loadOwn = false;
    {
        std::lock_guard lock(mutex_);
        // Say ten rows come: a CurrentPlayer board clears loading_ and reports true at once, while
        // another type leaves it set and reports what the second request finds. An empty list is
        // treated like a failed load, and the callback gets false.
        if (received && !received->empty()) {
            scores_ = received;
            loadOwn = leaderboardType_ != framework::LeaderboardType::CurrentPlayer;
            if (!loadOwn) loading_ = false;
        } else {
            loading_ = false;  // the earlier scores stay
        }
    }
    if (loadOwn) {
        LoadLocalUserScore(callback);
        return;
    }
    if (callback) callback(received && !received->empty());
}

void LeaderboardGpgs::LoadLocalUserScore(LoadCallback callback) {
    if (!socialGpgs_) {
        CustomDebug::LogError("Error: can't load local user scores!");
        if (callback) callback(false);
        return;
    }
    std::string board;
    ScoreTimeScope scope;
    {
        std::lock_guard lock(mutex_);
        loading_ = true;
        board = id_;
        scope = timeScope_;
    }
    auto self = shared_from_this();
    // Asks for CurrentPlayer whatever the board's own type is, and leaves leaderboardType_ alone.
    socialGpgs_->LoadScores(board, framework::LeaderboardType::CurrentPlayer, scope, -1,
                            [self, callback = std::move(callback)](const std::optional<ScoreList>& received) {
                                self->CompleteLocalUserScore(received, callback);
                            });
}

void LeaderboardGpgs::CompleteLocalUserScore(const std::optional<ScoreList>& received,
                                             const LoadCallback& callback) {
    bool found = false;
    {
        std::lock_guard lock(mutex_);
        loading_ = false;
        // The player's entry is taken only when the board already holds rows, so
        // LoadLocalUserScore called before any successful LoadScores reports false even if an
        // entry comes. On false the earlier localUserScore_ stays, and so do the rows the first
        // request stored.
        if (scores_ && !scores_->empty() && received && !received->empty()) {
            localUserScore_ = received->front();
            found = true;
        }
    }
    if (callback) callback(found);
}

UserScope LeaderboardGpgs::userScope() const {
    throw lang::NotImplementedException();
}
void LeaderboardGpgs::SetUserScope(UserScope) {
    throw lang::NotImplementedException();
}
Range LeaderboardGpgs::range() const {
    throw lang::NotImplementedException();
}
void LeaderboardGpgs::SetRange(Range) {
    throw lang::NotImplementedException();
}
void LeaderboardGpgs::SetUserFilter(const std::vector<std::string>&) {
    throw lang::NotImplementedException();
}

}  // namespace framework

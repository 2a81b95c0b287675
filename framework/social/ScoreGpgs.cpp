/*
 * Copies one Java-side score entry into an object that callers can read, change and report. Only
 * the board id and the value can change after construction, so only they are guarded by the lock;
 * the rest is read without it.
 */
#include "framework/social/ScoreGpgs.h"

#include "framework/social/ISocialGpgs.h"
#include "framework/util/CustomDebug.h"

namespace framework {

// The casts keep the low 32 bits of the rank: 5 stays 5, and 4294967301 also becomes 5.
ScoreGpgs::ScoreGpgs(std::string leaderboardId, const NativeScore& record,
                     std::shared_ptr<ISocialGpgs> social)
    : socialGpgs_(std::move(social)),
      leaderboardID_(std::move(leaderboardId)),
      value_(record.score),
      date_(record.Date()),
      formattedValue_(record.displayScore),
      userID_(record.playerId),
      rank_(static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(record.rank)))) {}

std::string ScoreGpgs::leaderboardID() const {
    std::lock_guard lock(mutex_);
    return leaderboardID_;
}

void ScoreGpgs::SetLeaderboardID(std::string value) {
    std::lock_guard lock(mutex_);
    leaderboardID_ = std::move(value);
}

int64_t ScoreGpgs::value() const {
    std::lock_guard lock(mutex_);
    return value_;
}

void ScoreGpgs::SetValue(int64_t value) {
    std::lock_guard lock(mutex_);
    value_ = value;
}

void ScoreGpgs::ReportScore(ReportCallback callback) {
    if (!socialGpgs_) {
        CustomDebug::LogError("Can't report score!!!");
        if (callback) callback(false);
        return;
    }
    // Both getters take the lock themselves, so it must not be held here.
    socialGpgs_->ReportScore(value(), leaderboardID(), std::move(callback));
}

}  // namespace framework

#pragma once
// A score handed to callers, made from a Java-side entry or by the caller. Reporting it submits `value`
// to `leaderboardID` through the social object that made it.
#include <memory>
#include <mutex>

#include "framework/social/IScoreGpgs.h"
#include "framework/social/NativeScore.h"

namespace framework {

class ISocialGpgs;

class ScoreGpgs final : public IScoreGpgs {
  public:
    /// From an entry of `leaderboardId`; the rank keeps its low 32 bits. `social` may be null.
    ScoreGpgs(std::string leaderboardId, const NativeScore& record, std::shared_ptr<ISocialGpgs> social);

    std::string leaderboardID() const override;
    void SetLeaderboardID(std::string value) override;
    int64_t value() const override;
    void SetValue(int64_t value) override;
    lang::DateTime date() const override { return date_; }
    std::string formattedValue() const override { return formattedValue_; }
    std::string userID() const override { return userID_; }
    int32_t rank() const override { return rank_; }
    /// Without a social object: logs an error and calls back false.
    void ReportScore(ReportCallback callback) override;

  private:
    std::shared_ptr<ISocialGpgs> socialGpgs_;
    mutable std::mutex mutex_;  ///< the writable members
    std::string leaderboardID_;
    int64_t value_ = 0;
    lang::DateTime date_;
    std::string formattedValue_;
    std::string userID_;
    int32_t rank_ = 0;
};

}  // namespace framework

/*
 * Lets a caller read one leaderboard entry, or set a board id and a value and submit them with
 * ReportScore, whose outcome arrives through its callback. ScoreList holds the entries by shared
 * pointer, so copying a list does not copy the scores.
 */
#pragma once
// One score on a leaderboard.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/lang/DateTime.h"

namespace framework {

class IScoreGpgs {
  public:
    using ReportCallback = std::function<void(bool success)>;

    virtual ~IScoreGpgs() = default;
    virtual std::string leaderboardID() const = 0;
    virtual void SetLeaderboardID(std::string value) = 0;
    virtual int64_t value() const = 0;
    virtual void SetValue(int64_t value) = 0;
    /// When it was achieved (UTC).
    virtual lang::DateTime date() const = 0;
    virtual std::string formattedValue() const = 0;
    virtual std::string userID() const = 0;
    virtual int32_t rank() const = 0;
    /// Submits `value` to `leaderboardID`.
    virtual void ReportScore(ReportCallback callback) = 0;
};

using ScoreList = std::vector<std::shared_ptr<IScoreGpgs>>;

}  // namespace framework

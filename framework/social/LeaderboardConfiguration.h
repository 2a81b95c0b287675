#pragma once
// The type, time scope and row count of the short score load and of new leaderboards.
#include <cstdint>

#include "framework/social/GpgsEnumerations.h"

namespace framework {

struct LeaderboardConfiguration {
    LeaderboardType leaderboardType = LeaderboardType::CurrentPlayer;
    ScoreTimeScope timeScope = ScoreTimeScope::Today;
    int32_t rowCount = 0;
};

}  // namespace framework

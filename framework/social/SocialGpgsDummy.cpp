/*
 * Copies the leaderboard configuration in and out under one mutex, so a getter never returns a
 * value that is half replaced.
 */
#include "framework/social/SocialGpgsDummy.h"

namespace framework {

framework::LeaderboardConfiguration SocialGpgsDummy::GetLeaderboardConfiguration() const {
    std::lock_guard lock(mutex_);
    return configuration_;
}

void SocialGpgsDummy::SetLeaderboardConfiguration(const framework::LeaderboardConfiguration& value) {
    std::lock_guard lock(mutex_);
    configuration_ = value;
}

}  // namespace framework

#pragma once
// The small enumerations the game-services wrapper shares between sign-in, leaderboards, achievements and
// saved games. The numbers are what crosses to the Java side and what its JSON carries.
#include <cstdint>

#include "platform/lang/Type.h"

namespace framework {

enum class GooglePermission : int32_t { Profile = 0, DriveAppFolder = 1, GamesLite = 2 };
enum class LeaderboardType : int32_t { CurrentPlayer = 0, Centered = 1, Top = 2 };
/// The Java side's time span of a leaderboard load.
enum class LeaderboardTimeSpan : int32_t { Daily = 0, Weekly = 1, AllTime = 2 };
enum class AchievementState : int32_t { Unlocked = 0, Revealed = 1, Hidden = 2 };
enum class AchievementType : int32_t { Standart = 0, Incremental = 1 };
/// The caller's time scope of scores.
enum class ScoreTimeScope : int32_t { Today = 0, Week = 1, AllTime = 2 };
/// A user's presence.
enum class UserPresence : int32_t {
    Online = 0,
    OnlineAndAway = 1,
    OnlineAndBusy = 2,
    Offline = 3,
    Playing = 4
};
/// Whose scores a leaderboard shows.
enum class UserScope : int32_t { Global = 0, FriendsOnly = 1 };

/// A window of leaderboard rows: the first (1-based) and how many.
struct Range {
    int32_t from = 0;
    int32_t count = 0;
};

void DescribeType(lang::TypeBuilder<GooglePermission>& t);
void DescribeType(lang::TypeBuilder<LeaderboardType>& t);
void DescribeType(lang::TypeBuilder<LeaderboardTimeSpan>& t);
void DescribeType(lang::TypeBuilder<AchievementState>& t);
void DescribeType(lang::TypeBuilder<AchievementType>& t);
void DescribeType(lang::TypeBuilder<ScoreTimeScope>& t);
void DescribeType(lang::TypeBuilder<UserPresence>& t);
void DescribeType(lang::TypeBuilder<UserScope>& t);

}  // namespace framework

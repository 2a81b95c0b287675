#pragma once
// The makers' games-services class "com.kendral.QroSocialGPGS.QroSocialGPGS" as this desktop's device has
// it: activation, permissions, server authorisation codes, achievements and leaderboards of the player that
// QroLocalUserGPGS signs in. Everything but activation needs a signed-in player; signed out, the boolean
// callbacks get false and the text callbacks null. Callbacks are `OnCallback(boolean)` or
// `OnCallback(String)` on the Java thread.
//
//   - Permissions (0 Profile, 1 DriveAppFolder, 2 GamesLite): signing in grants the profile and the games
//     permissions; the Drive app folder is granted when requested. Signing out drops every grant.
//   - Authorisation codes: given only to a player signed in after activation with a web client id.
//   - Achievements: the list SetAchievements gives (none from the start), loaded as a JSON array of objects
//     with the members of Achievement; unlocking one the list has sets its state to 0 (unlocked).
//   - Leaderboards: every submitted score is kept per board with the clock's time, and the player's best
//     one counts. Loads filter by time span (0: this UTC day, 1: the last seven days, other: all), rank by
//     score (highest first) and give, for type 0, the player's entry as one JSON object (null without one),
//     for type 2 (top) the first rows, for type 1 (centered) rows around the player; a row count of 0 or
//     less gives every row. Other players' entries come from SetBoardEntries.
//   - The achievements and leaderboard screens are logged and counted.
// Tests script any call through JavaRuntime::Script; the setters here change what the device answers.

#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/android/JavaValue.h"

namespace android {

class JavaRuntime;
class QroLocalUserGPGS;

class QroSocialGPGS {
  public:
    static constexpr std::string_view ClassName = "com.kendral.QroSocialGPGS.QroSocialGPGS";
    static constexpr const char* LogCategory = "QroSocialGPGS";
    static constexpr int32_t PermissionProfile = 0;
    static constexpr int32_t PermissionDriveAppFolder = 1;
    static constexpr int32_t PermissionGamesLite = 2;

    /// One achievement as the Java side reports it.
    struct Achievement {
        std::string id;
        std::string name;
        std::string description;
        int64_t xpValue = 0;
        int32_t state = 2;  ///< 0 unlocked, 1 revealed, 2 hidden
        int32_t type = 0;   ///< 0 standard, 1 incremental
        int64_t lastUpdatedTimestamp = 0;
        int32_t currentSteps = 0;
        int32_t totalSteps = 0;
        std::string revealedImageUri;
        std::string unlockedImageUri;
    };
    /// One player's score on a board.
    struct Score {
        std::string playerId;
        int64_t score = 0;
        int64_t timestampMillis = 0;  ///< Unix time in milliseconds
    };

    /// Defines the Java class in `runtime`; both arguments must outlive this object.
    QroSocialGPGS(JavaRuntime& runtime, QroLocalUserGPGS& localUser);
    QroSocialGPGS(const QroSocialGPGS&) = delete;
    QroSocialGPGS& operator=(const QroSocialGPGS&) = delete;

    /// Whether "QroSocialGPGSInit" was called, and the web client id it got last.
    bool IsActivated() const;
    std::string WebClientId() const;
    /// Whether the signed-in player holds `permission`; false while signed out.
    bool HasPermission(int32_t permission) const;

    std::vector<Achievement> Achievements() const;
    void SetAchievements(std::vector<Achievement> achievements);
    /// Other players' entries on `leaderboardId`, replacing the earlier ones.
    void SetBoardEntries(const std::string& leaderboardId, std::vector<Score> entries);
    /// Every score the player submitted to `leaderboardId`, in order.
    std::vector<Score> SubmittedScores(const std::string& leaderboardId) const;
    int32_t AchievementsScreensShown() const;
    int32_t LeaderboardScreensShown() const;

    /// The load's answer: a JSON array, or for type 0 one object; null when signed out or, for type 0,
    /// without an entry of the player.
    JavaString LoadScores(const std::string& leaderboardId, int32_t type, int32_t timeSpan,
                          int32_t rowCount) const;
    /// The achievements as a JSON array; null when signed out.
    JavaString LoadAchievements() const;

  private:
    /// Brings the grants up to the player's current sign-in (a new one starts with the profile and games
    /// grants, none while signed out) and tells whether the player is signed in. Under mutex_.
    bool SyncGrants() const;

    JavaRuntime& runtime_;
    QroLocalUserGPGS& localUser_;
    mutable std::mutex mutex_;
    bool activated_ = false;
    std::string webClientId_;
    mutable int32_t grantsSession_ = 0;  ///< the sign-in the grants belong to
    mutable std::set<int32_t> granted_;
    std::vector<Achievement> achievements_;
    std::map<std::string, std::vector<Score>> boardEntries_;
    std::map<std::string, std::vector<Score>> submitted_;
    int32_t authCodes_ = 0;
    int32_t achievementsScreens_ = 0;
    int32_t leaderboardScreens_ = 0;
};

}  // namespace android

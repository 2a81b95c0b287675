/*
 * Gives each enumeration a described type name and pairs each of its values with a text name; the
 * numbers themselves are set in the header.
 */
#include "framework/social/GpgsEnumerations.h"

namespace framework {

// The compiler does not tie this list to the enumeration, so a new value needs its own entry here
// as well.
void DescribeType(lang::TypeBuilder<GooglePermission>& t) {
    using T = GooglePermission;
    t.Named("Modules.Social.GooglePermission")
        .Value("Profile", T::Profile)
        .Value("DriveAppFolder", T::DriveAppFolder)
        .Value("GamesLite", T::GamesLite);
}

void DescribeType(lang::TypeBuilder<LeaderboardType>& t) {
    using T = LeaderboardType;
    t.Named("Modules.Social.LeaderboardType")
        .Value("CurrentPlayer", T::CurrentPlayer)
        .Value("Centered", T::Centered)
        .Value("Top", T::Top);
}

void DescribeType(lang::TypeBuilder<LeaderboardTimeSpan>& t) {
    using T = LeaderboardTimeSpan;
    t.Named("Modules.Social.LeaderboardTimeSpan")
        .Value("Daily", T::Daily)
        .Value("Weekly", T::Weekly)
        .Value("AllTime", T::AllTime);
}

// Unlocked is 0, so a zeroed state reads as Unlocked, not as Hidden.
void DescribeType(lang::TypeBuilder<AchievementState>& t) {
    using T = AchievementState;
    t.Named("Modules.Social.AchievementState")
        .Value("Unlocked", T::Unlocked)
        .Value("Revealed", T::Revealed)
        .Value("Hidden", T::Hidden);
}

void DescribeType(lang::TypeBuilder<AchievementType>& t) {
    using T = AchievementType;
    // The text is separate from the member's name: renaming the member alone leaves the described
    // name "Standart" as it is.
    t.Named("Modules.Social.AchievementType")
        .Value("Standart", T::Standart)
        .Value("Incremental", T::Incremental);
}

// The numbers match LeaderboardTimeSpan one for one (Today and Daily are 0, Week and Weekly 1),
// but of the names only AllTime is common to both.
void DescribeType(lang::TypeBuilder<ScoreTimeScope>& t) {
    using T = ScoreTimeScope;
    t.Named("Modules.Social.ScoreTimeScope")
        .Value("Today", T::Today)
        .Value("Week", T::Week)
        .Value("AllTime", T::AllTime);
}

// The order is no scale of availability: Playing is 4 and Offline 3, so a test for values below
// Offline would miss a player in a game.
void DescribeType(lang::TypeBuilder<UserPresence>& t) {
    using T = UserPresence;
    t.Named("Modules.Social.UserPresence")
        .Value("Online", T::Online)
        .Value("OnlineAndAway", T::OnlineAndAway)
        .Value("OnlineAndBusy", T::OnlineAndBusy)
        .Value("Offline", T::Offline)
        .Value("Playing", T::Playing);
}

void DescribeType(lang::TypeBuilder<UserScope>& t) {
    using T = UserScope;
    t.Named("Modules.Social.UserScope").Value("Global", T::Global).Value("FriendsOnly", T::FriendsOnly);
}

}  // namespace framework

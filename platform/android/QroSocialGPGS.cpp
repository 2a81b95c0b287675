/*
 * Plays the social service for Java callers: permissions, achievements, leaderboards and auth
 * codes, all held in memory. The constructor's lambdas change or read that state under mutex_ and
 * post results to the caller's proxy after releasing it. Whether the player is signed in comes
 * from QroLocalUserGPGS through SyncGrants, which must run under mutex_ before granted_ is used.
 * LoadScores does the most work, merging preset board entries with submitted scores into a ranked
 * list.
 */
#include "platform/android/QroSocialGPGS.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/android/JavaClassDefinition.h"
#include "platform/android/JavaRuntime.h"
#include "platform/android/QroLocalUserGPGS.h"
#include "platform/lang/DateTime.h"
#include "platform/lang/Log.h"
#include "platform/lang/TimeSpan.h"

#define KENDRAL_CALLBACK "Lcom/kendral/QroActivity/IKendralCallback;"

namespace android {

namespace {

using Json = nlohmann::ordered_json;

// Ids and names can come from callers, so invalid UTF-8 is replaced instead of making the dump
// throw.
std::string Dump(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

int64_t NowMillis() {
    // The tick difference divided by ticks per millisecond gives whole milliseconds since the Unix
    // epoch, the unit InSpan expects.
    return (lang::DateTime::UtcNow().Ticks() - lang::DateTime::UnixEpoch().Ticks()) /
           lang::TimeSpan::TicksPerMillisecond;
}

/// Whether a score stamped `millis` falls in the time span `span` as seen at `now`.
bool InSpan(int64_t millis, int32_t span, int64_t now) {
    constexpr int64_t Day = 24LL * 60 * 60 * 1000;
    switch (span) {
        case 0:
            // Compares calendar days, not a 24-hour window: stamps 86399999 and 86400000 are one
            // millisecond apart but fall on days 0 and 1, so they do not match.
            return millis / Day == now / Day;  // the same UTC day
        case 1:
            // A rolling window with an open end: a score exactly seven days old is already out.
            return millis > now - 7 * Day;
        default:
            return true;
    }
}

}  // namespace

QroSocialGPGS::QroSocialGPGS(JavaRuntime& runtime, QroLocalUserGPGS& localUser)
    : runtime_(runtime), localUser_(localUser) {
    JavaClassDefinition& cls = runtime.DefineClass(std::string(ClassName));
    cls.DefineStatic("QroSocialGPGSInit", "(Ljava/lang/String;)V", [this](const JavaArgs& args) {
        std::lock_guard lock(mutex_);
        activated_ = true;
        // A repeated call replaces the id. Null becomes empty text, which makes the auth-code call
        // below answer with empty text.
        webClientId_ = args[0].AsString().value_or(std::string());
        return JavaValue();
    });
    cls.DefineStatic("QroSocialGPGSSignOut", "()V", [this](const JavaArgs&) {
        // Grants are not cleared here; the next SyncGrants sees the changed session and drops
        // them.
        localUser_.SignOut();
        return JavaValue();
    });
    cls.DefineStatic("QroSocialGPGSGetServerAuthCode", "()Ljava/lang/String;", [this](const JavaArgs&) {
        std::lock_guard lock(mutex_);
        if (!SyncGrants() || !activated_ || webClientId_.empty()) return JavaValue(std::string());
        // The counter moves only when a code is handed out, so successive codes differ and refused
        // calls use up no number.
        return JavaValue("desktop-auth-code-" + std::to_string(++authCodes_));
    });
    cls.DefineStatic("QroSocialGPGSHasPermission", "(I)Z",
                     [this](const JavaArgs& args) { return JavaValue(HasPermission(args[0].AsInt())); });
    cls.DefineStatic(
        "QroSocialGPGSRequestPermission", "(I" KENDRAL_CALLBACK ")V", [this](const JavaArgs& args) {
            const int32_t permission = args[0].AsInt();
            bool granted = false;
            {
                std::lock_guard lock(mutex_);
                // Asking again for a permission already held answers true. A number outside the
                // range, or a request while signed out, answers false and stores nothing.
                if (SyncGrants() && permission >= PermissionProfile && permission <= PermissionGamesLite) {
                    granted_.insert(permission);
                    granted = true;
                }
            }
            runtime_.PostProxyCall(args[1].AsProxy(), "OnCallback", {JavaValue(granted)});
            return JavaValue();
        });
    cls.DefineStatic("QroSocialGPGSUnlockAchievement", "(Ljava/lang/String;" KENDRAL_CALLBACK ")V",
                     [this](const JavaArgs& args) {
                         const std::string id = args[0].AsString().value_or(std::string());
                         bool unlocked = false;
                         {
                             std::lock_guard lock(mutex_);
                             auto it = std::find_if(achievements_.begin(), achievements_.end(),
                                                    [&](const Achievement& a) { return a.id == id; });
                             if (SyncGrants() && it != achievements_.end()) {
                                 // Changes the state and the timestamp but leaves currentSteps
                                 // alone. Unlocking the same achievement again succeeds and renews
                                 // its timestamp.
                                 it->state = 0;
                                 it->lastUpdatedTimestamp = NowMillis();
                                 unlocked = true;
                             }
                         }
                         lang::Log::Info(
                             LogCategory,
                             (unlocked ? "Achievement unlocked: " : "Achievement not unlocked: ") + id);
                         runtime_.PostProxyCall(args[1].AsProxy(), "OnCallback", {JavaValue(unlocked)});
                         return JavaValue();
                     });
    cls.DefineStatic(
        "QroSocialGPGSLoadAchievements", "(" KENDRAL_CALLBACK ")V", [this](const JavaArgs& args) {
            // LoadAchievements locks mutex_ itself, so it must be called without holding it.
            runtime_.PostProxyCall(args[0].AsProxy(), "OnCallback", {JavaValue(LoadAchievements())});
            return JavaValue();
        });
    cls.DefineStatic("QroSocialGPGSShowAchievementsUI", "()V", [this](const JavaArgs&) {
        {
            std::lock_guard lock(mutex_);
            // While signed out the call returns without counting or logging a screen.
            if (!SyncGrants()) return JavaValue();
            ++achievementsScreens_;
        }
        lang::Log::Info(LogCategory, "Achievements screen shown.");
        return JavaValue();
    });
    cls.DefineStatic(
        "QroSocialGPGSSubmitScore", "(JLjava/lang/String;" KENDRAL_CALLBACK ")V",
        [this](const JavaArgs& args) {
            const int64_t score = args[0].AsLong();
            const std::string board = args[1].AsString().value_or(std::string());
            bool submitted = false;
            {
                std::lock_guard lock(mutex_);
                if (SyncGrants() && !board.empty()) {
                    // Every submission is appended, not just the best. The entry keeps the id the
                    // player has now, so a later SetPlayer with another id does not move old
                    // scores to the new player.
                    submitted_[board].push_back({localUser_.CurrentPlayer().id, score, NowMillis()});
                    submitted = true;
                }
            }
            runtime_.PostProxyCall(args[2].AsProxy(), "OnCallback", {JavaValue(submitted)});
            return JavaValue();
        });
    cls.DefineStatic("QroSocialGPGSLoadScores", "(Ljava/lang/String;III" KENDRAL_CALLBACK ")V",
                     [this](const JavaArgs& args) {
                         JavaString text = LoadScores(args[0].AsString().value_or(std::string()),
                                                      args[1].AsInt(), args[2].AsInt(), args[3].AsInt());
                         runtime_.PostProxyCall(args[4].AsProxy(), "OnCallback",
                                                {JavaValue(std::move(text))});
                         return JavaValue();
                     });
    cls.DefineStatic("QroSocialGPGSShowLeaderboardUI", "()V", [this](const JavaArgs&) {
        {
            std::lock_guard lock(mutex_);
            if (!SyncGrants()) return JavaValue();
            ++leaderboardScreens_;
        }
        lang::Log::Info(LogCategory, "Leaderboard screen shown.");
        return JavaValue();
    });
}

// Brings granted_ into line with the current sign-in and tells whether there is one. The caller
// must hold mutex_, as this changes grantsSession_ and granted_ even though it is const. Comparing
// session numbers also catches a sign-out and sign-in that happened between two calls: going from
// 1 to 2 resets the grants to the two defaults, dropping those requested in session 1. Locks are
// taken in the order mutex_, then the local user's mutex.
bool QroSocialGPGS::SyncGrants() const {
    const int32_t session = localUser_.Session();
    if (session != grantsSession_) {
        grantsSession_ = session;
        granted_.clear();
        if (session != 0) granted_ = {PermissionProfile, PermissionGamesLite};
    }
    return session != 0;
}

bool QroSocialGPGS::IsActivated() const {
    std::lock_guard lock(mutex_);
    return activated_;
}

std::string QroSocialGPGS::WebClientId() const {
    std::lock_guard lock(mutex_);
    return webClientId_;
}

bool QroSocialGPGS::HasPermission(int32_t permission) const {
    std::lock_guard lock(mutex_);
    return SyncGrants() && granted_.count(permission) != 0;
}

std::vector<QroSocialGPGS::Achievement> QroSocialGPGS::Achievements() const {
    std::lock_guard lock(mutex_);
    return achievements_;
}

void QroSocialGPGS::SetAchievements(std::vector<Achievement> achievements) {
    std::lock_guard lock(mutex_);
    achievements_ = std::move(achievements);
}

void QroSocialGPGS::SetBoardEntries(const std::string& leaderboardId, std::vector<Score> entries) {
    std::lock_guard lock(mutex_);
    boardEntries_[leaderboardId] = std::move(entries);
}

std::vector<QroSocialGPGS::Score> QroSocialGPGS::SubmittedScores(const std::string& leaderboardId) const {
    std::lock_guard lock(mutex_);
    // Uses find because operator[] would insert an empty board and cannot be called on a const
    // map.
    auto it = submitted_.find(leaderboardId);
    return it == submitted_.end() ? std::vector<Score>() : it->second;
}

int32_t QroSocialGPGS::AchievementsScreensShown() const {
    std::lock_guard lock(mutex_);
    return achievementsScreens_;
}

int32_t QroSocialGPGS::LeaderboardScreensShown() const {
    std::lock_guard lock(mutex_);
    return leaderboardScreens_;
}

JavaString QroSocialGPGS::LoadAchievements() const {
    std::lock_guard lock(mutex_);
    // Null means signed out; a signed-in player without achievements gets an empty array.
    if (!SyncGrants()) return std::nullopt;
    Json list = Json::array();
    for (const Achievement& a : achievements_)
        list.push_back({{"id", a.id},
                        {"name", a.name},
                        {"description", a.description},
                        {"xpValue", a.xpValue},
                        {"state", a.state},
                        {"type", a.type},
                        {"lastUpdatedTimestamp", a.lastUpdatedTimestamp},
                        {"currentSteps", a.currentSteps},
                        {"totalSteps", a.totalSteps},
                        {"revealedImageUri", a.revealedImageUri},
                        {"unlockedImageUri", a.unlockedImageUri}});
    return Dump(list);
}

JavaString QroSocialGPGS::LoadScores(const std::string& leaderboardId, int32_t type, int32_t timeSpan,
                                     int32_t rowCount) const {
    std::lock_guard lock(mutex_);
    if (!SyncGrants()) return std::nullopt;
    const std::string player = localUser_.CurrentPlayer().id;
    const int64_t now = NowMillis();
    // Each player's best score in the span; the player's own come from what was submitted.
    std::vector<Score> best;
    // Keeps one entry per player id. An equal score does not replace the one held, so the entry
    // considered first keeps its timestamp.
    auto consider = [&](const Score& s) {
        if (!InSpan(s.timestampMillis, timeSpan, now)) return;
        auto it =
            std::find_if(best.begin(), best.end(), [&](const Score& b) { return b.playerId == s.playerId; });
        if (it == best.end())
            best.push_back(s);
        else if (s.score > it->score)
            *it = s;
    };
    // Preset entries under the player's own id are skipped, so they cannot outdo what was really
    // submitted.
    if (auto it = boardEntries_.find(leaderboardId); it != boardEntries_.end())
        for (const Score& s : it->second)
            if (s.playerId != player) consider(s);
    if (auto it = submitted_.find(leaderboardId); it != submitted_.end())
        for (const Score& s : it->second) consider(s);
    // With A at 50 and B at 80 on the board and submissions of 50 and 70 from the player, the
    // order is B 80, player 70, A 50. The sort is stable, so on a tie board entries stay ahead of
    // the player's.
    std::stable_sort(best.begin(), best.end(),
                     [](const Score& a, const Score& b) { return a.score > b.score; });

    // Rank is the position in the whole sorted list plus one, so a partial page shows true ranks,
    // and tied scores get consecutive ranks instead of a shared one.
    auto entry = [&](size_t index) {
        const Score& s = best[index];
        return Json{{"score", s.score},
                    {"timestampMillis", s.timestampMillis},
                    {"displayScore", std::to_string(s.score)},
                    {"playerId", s.playerId},
                    {"rank", static_cast<int64_t>(index) + 1}};
    };
    // Searched after the sort, because the position found is used as the rank index and as the
    // page centre.
    const auto own =
        std::find_if(best.begin(), best.end(), [&](const Score& s) { return s.playerId == player; });
    if (type == 0) {
        // Type 0 gives a single object, not an array. Without an own score in the span the answer
        // is null, the same as when signed out.
        if (own == best.end()) return std::nullopt;
        return Dump(entry(static_cast<size_t>(own - best.begin())));
    }
    size_t first = 0;
    // A row count of zero or less asks for the whole list.
    size_t count = rowCount > 0 ? static_cast<size_t>(rowCount) : best.size();
    if (type == 1 && own != best.end() && count < best.size()) {
        const size_t at = static_cast<size_t>(own - best.begin());
        // Centres the page on the player and shifts it to stay inside the list. With 10 entries
        // and 5 rows, position 4 starts at 2, position 7 starts at min(5, 5) = 5, and position 1
        // starts at 0. The comparison and the count check above keep the unsigned subtractions
        // from wrapping.
        first = at > count / 2 ? std::min(at - count / 2, best.size() - count) : 0;
    }
    Json list = Json::array();
    // The size check covers a row count larger than the list; an empty board gives an empty array.
    for (size_t i = first; i < best.size() && i < first + count; ++i) list.push_back(entry(i));
    return Dump(list);
}

}  // namespace android

#undef KENDRAL_CALLBACK

/*
 * Puts the game's social calls through to a Java class and turns its answers into framework
 * objects. Requests go out as static calls; simple results come back as booleans, while scores and
 * achievements come back as JSON text that is parsed into records and wrapped in objects holding
 * this one. Load callbacks capture a shared pointer to this object, so it has to be owned by a
 * std::shared_ptr. mutex_ guards the leaderboard configuration, which supplies the settings when a
 * caller gives none.
 */
#include "framework/social/SocialGpgs.h"

#include <exception>

#include "framework/android/QroAndroidJavaCallback.h"
#include "framework/android/QroAndroidJavaSingletone.h"
#include "framework/json/PlatformJson.h"
#include "framework/social/AchievementGpgs.h"
#include "framework/social/IGpgsSettings.h"
#include "framework/social/LeaderboardGpgs.h"
#include "framework/social/NativeAchievement.h"
#include "framework/social/ScoreGpgs.h"
#include "framework/util/CustomDebug.h"
#include "framework/util/StaticState.h"
#include "platform/engine/social/Social.h"
#include "platform/lang/Exceptions.h"

namespace framework {

namespace {

using Java = QroAndroidJavaSingletone<SocialGpgs::QroSocialGPGS>;

/// Reads `json` into a new record; lang::FormatException when it does not fit.
template <class T>
T RecordOf(const nlohmann::ordered_json& json) {
    // Value-initialized, so a member that the JSON does not set still has a defined value.
    T record{};
    PlatformJson::Populate(json, lang::TypeOf<T>(), &record);
    return record;
}

// A plain function with no captured object, so it can be registered for the reset. Without it the
// engine's slot would go on holding the object from before the reset.
void ClearEngineSocial() {
    engine::Social::SetActive(nullptr);
}

}  // namespace

void DescribeType(lang::TypeBuilder<SocialGpgs::QroSocialGPGS>& t) {
    t.Named("Modules.Social.SocialGpgs+QroSocialGPGS");
}

SocialGpgs::SocialGpgs(std::shared_ptr<ILocalUserGpgs> localUser, std::shared_ptr<IGpgsSettings> settings)
    : localUser_(std::move(localUser)) {
    // Copied once, so a later change to the settings does not reach this object. Without settings
    // the id stays empty, which Activate passes on as it is and GetServerAuthCode answers with an
    // empty code.
    if (settings) webClientId_ = settings->WebClientId();
}

// Maps the engine-style scope to the span whose number is sent to Java. Any scope other than Today
// and Week becomes AllTime.
LeaderboardTimeSpan SocialGpgs::TimeSpanOf(ScoreTimeScope timeScope) {
    switch (timeScope) {
        case ScoreTimeScope::Today:
            return LeaderboardTimeSpan::Daily;
        case ScoreTimeScope::Week:
            return LeaderboardTimeSpan::Weekly;
        default:
            return LeaderboardTimeSpan::AllTime;
    }
}

framework::LeaderboardConfiguration SocialGpgs::GetLeaderboardConfiguration() const {
    std::lock_guard lock(mutex_);
    return configuration_;
}

void SocialGpgs::SetLeaderboardConfiguration(const framework::LeaderboardConfiguration& value) {
    std::lock_guard lock(mutex_);
    configuration_ = value;
}

void SocialGpgs::Activate() {
    CustomDebug::Log("Activate social for Android");
    // The engine's slot keeps this object; a framework reset puts the engine's null platform back.
    StaticState::Register(&ClearEngineSocial);
    engine::Social::SetActive(shared_from_this());
    Java::CallStatic(InitMethodName, webClientId_);
}

void SocialGpgs::SignOut() {
    Java::CallStatic(SignOutMethodName);
}

std::string SocialGpgs::GetServerAuthCode() {
    // Without a client id the answer is an empty string and Java is not asked.
    if (webClientId_.empty()) return {};
    return Java::CallStatic<std::string>(GetServerAuthCodeMethodName);
}

bool SocialGpgs::HasPermission(GooglePermission permission) {
    // The permission travels as its enum number, so renumbering GooglePermission would change what
    // Java is asked for. The answer is returned directly, without a callback.
    return Java::CallStatic<bool>(HasPermissionMethodName, static_cast<int32_t>(permission));
}

void SocialGpgs::RequestPermission(GooglePermission permission, BoolCallback callback) {
    Java::CallStatic(RequestPermissionMethodName, static_cast<int32_t>(permission),
                     QroAndroidJavaCallback::ProxyCallback<bool>(std::move(callback)));
}

void SocialGpgs::LoadScores(const std::string& leaderboardID, LeaderboardType leaderboardType,
                            ScoreTimeScope timeScope, int32_t rowCount, ScoresCallback callback) {
    // With nobody to receive the scores, the request is not sent at all.
    if (!callback) return;
    // The request outlives this call, so the callback holds the object, along with its own copies
    // of the board id and type that ParseScores needs when the text arrives.
    auto self = shared_from_this();
    auto proxy = QroAndroidJavaCallback::ProxyCallback<android::JavaString>(
        [self, leaderboardID, leaderboardType,
         callback = std::move(callback)](const android::JavaString& text) {
            callback(self->ParseScores(text, leaderboardID, leaderboardType));
        });
    Java::CallStatic(LoadScoresMethodName, leaderboardID, static_cast<int32_t>(leaderboardType),
                     static_cast<int32_t>(TimeSpanOf(timeScope)), rowCount, proxy);
}

// Gives no list for missing text, JSON null or anything unreadable, and the caller's callback gets
// that as its sign of failure. An empty array is different: "[]" gives a list with no scores.
std::optional<ScoreList> SocialGpgs::ParseScores(const android::JavaString& text,
                                                 const std::string& leaderboardID,
                                                 LeaderboardType leaderboardType) {
    if (!text || text->empty()) return std::nullopt;
    try {
        const nlohmann::ordered_json json = PlatformJson::Parse(*text);
        if (json.is_null()) return std::nullopt;
        std::vector<NativeScore> records;
        // The current player's score is a single JSON object, while the other types come as an
        // array of them. The type therefore has to be the one the request was made with.
        if (leaderboardType == LeaderboardType::CurrentPlayer) {
            records.push_back(RecordOf<NativeScore>(json));
        } else {
            if (!json.is_array()) throw lang::FormatException("The scores are not a JSON array.");
            for (const auto& element : json) records.push_back(RecordOf<NativeScore>(element));
        }
        // Score objects are made only after every record has been read. One bad element out of ten
        // fails the whole load, so callers never see a partial list.
        ScoreList scores;
        for (const NativeScore& record : records)
            scores.push_back(std::make_shared<ScoreGpgs>(leaderboardID, record, shared_from_this()));
        return scores;
    } catch (const std::exception& e) {
        CustomDebug::LogError(std::string("Gpgs: the scores cannot be read: ") + e.what());
        return std::nullopt;
    }
}

void SocialGpgs::ReportProgress(const std::string& achievementID, double progress, BoolCallback callback) {
    // Only exactly 100 unlocks. A progress of 50 or 99.9 calls back false at once, on the caller's
    // thread, and nothing is sent to Java.
    if (progress != 100.0) {
        if (callback) callback(false);
        return;
    }
    Java::CallStatic(UnlockAchievementMethodName, achievementID,
                     QroAndroidJavaCallback::ProxyCallback<bool>(std::move(callback)));
}

void SocialGpgs::ReportScore(int64_t score, const std::string& board, BoolCallback callback) {
    Java::CallStatic(SubmitScoreMethodName, score, board,
                     QroAndroidJavaCallback::ProxyCallback<bool>(std::move(callback)));
}

std::shared_ptr<IAchievementGpgs> SocialGpgs::CreateAchievement() {
    return std::make_shared<AchievementGpgs>(shared_from_this());
}

void SocialGpgs::LoadAchievementDescriptions(AchievementsCallback callback) {
    // Descriptions and achievements come from the same Java request, so both calls give the same
    // kind of list.
    LoadAchievements(std::move(callback));
}

void SocialGpgs::LoadAchievements(AchievementsCallback callback) {
    // As with scores, no callback means no request.
    if (!callback) return;
    auto self = shared_from_this();
    auto proxy = QroAndroidJavaCallback::ProxyCallback<android::JavaString>(
        [self, callback = std::move(callback)](const android::JavaString& text) {
            callback(self->ParseAchievements(text));
        });
    Java::CallStatic(LoadAchievementsMethodName, proxy);
}

std::optional<AchievementList> SocialGpgs::ParseAchievements(const android::JavaString& text) {
    if (!text || text->empty()) return std::nullopt;
    try {
        const nlohmann::ordered_json json = PlatformJson::Parse(*text);
        if (json.is_null()) return std::nullopt;
        if (!json.is_array()) throw lang::FormatException("The achievements are not a JSON array.");
        // Unlike scores, an empty array counts as no result: "[]" gives nullopt, not an empty
        // list.
        if (json.empty()) return std::nullopt;
        AchievementList achievements;
        for (const auto& element : json)
            achievements.push_back(
                std::make_shared<AchievementGpgs>(RecordOf<NativeAchievement>(element), shared_from_this()));
        // Reached only when every element could be read; an exception from any of them drops the
        // whole list and is logged below. Catching it here also keeps it from leaving through the
        // Java callback.
        return achievements;
    } catch (const std::exception& e) {
        CustomDebug::LogError(std::string("Gpgs: the achievements cannot be read: ") + e.what());
        return std::nullopt;
    }
}

void SocialGpgs::ShowAchievementsUI() {
    Java::CallStatic(ShowAchievementsUiMethodName);
}

std::shared_ptr<ILeaderboardGpgs> SocialGpgs::CreateLeaderboard() {
    // One copy taken under the lock, so the scope and the type belong to the same configuration
    // even if another thread sets a new one meanwhile.
    const framework::LeaderboardConfiguration configuration = GetLeaderboardConfiguration();
    auto board = std::make_shared<LeaderboardGpgs>(shared_from_this());
    board->SetTimeScope(configuration.timeScope);
    board->SetLeaderboardType(configuration.leaderboardType);
    return board;
}

void SocialGpgs::LoadScores(const std::string& leaderboardID, ScoresCallback callback) {
    // Copied first and used after the lock is released, so the Java call in the longer overload
    // runs without holding it.
    const framework::LeaderboardConfiguration c = GetLeaderboardConfiguration();
    LoadScores(leaderboardID, c.leaderboardType, c.timeScope, c.rowCount, std::move(callback));
}

void SocialGpgs::LoadScores(const std::shared_ptr<ILeaderboardGpgs>& board, BoolCallback callback) {
    // A null board throws before anything is loaded, and the callback is not called in that case.
    if (!board) throw lang::ArgumentNullException("board");
    board->LoadScores(std::move(callback));
}

bool SocialGpgs::GetLoading(const std::shared_ptr<ILeaderboardGpgs>& board) {
    if (!board) throw lang::ArgumentNullException("board");
    return board->loading();
}

void SocialGpgs::ShowLeaderboardUI() {
    Java::CallStatic(ShowLeaderboardUiMethodName);
}

// The arguments are ignored and the callback is not called.
void SocialGpgs::LoadUsers(const std::vector<std::string>&, UsersCallback) {}

void SocialGpgs::Authenticate(const std::shared_ptr<ILocalUserGpgs>&, BoolCallback) {}

void SocialGpgs::Authenticate(const std::shared_ptr<ILocalUserGpgs>&, BoolMessageCallback) {}

void SocialGpgs::LoadFriends(const std::shared_ptr<ILocalUserGpgs>&, BoolCallback) {}

}  // namespace framework

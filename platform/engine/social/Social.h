#pragma once
// The engine's social calls (achievements and leaderboards) and the platform they go to. A game or the
// framework installs its platform with Social::SetActive; until then the engine's own null platform
// answers: nothing is shown or sent and every callback gets false, at once on the caller's thread.
//
// Only the calls whose arguments are plain values are the engine's; users, scores, achievements and
// boards are the platform's own types, reached through the platform object itself.
//
// The active platform is read from any thread; installing one is guarded the same way. The slot holds
// the platform, so it lives at least until another one (or null) is installed.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {

class ISocialPlatform {
  public:
    using BoolCallback = std::function<void(bool success)>;

    virtual ~ISocialPlatform() = default;
    /// `progress` 0 to 100 of `achievementID`; `callback` (may be empty) gets the outcome.
    virtual void ReportProgress(const std::string& achievementID, double progress, BoolCallback callback) = 0;
    virtual void ReportScore(int64_t score, const std::string& board, BoolCallback callback) = 0;
    virtual void ShowAchievementsUI() = 0;
    virtual void ShowLeaderboardUI() = 0;
};

/// The platform in place while none is installed.
class NullSocialPlatform final : public ISocialPlatform {
  public:
    void ReportProgress(const std::string&, double, BoolCallback callback) override { Fail(callback); }
    void ReportScore(int64_t, const std::string&, BoolCallback callback) override { Fail(callback); }
    void ShowAchievementsUI() override {}
    void ShowLeaderboardUI() override {}

  private:
    static void Fail(const BoolCallback& callback) {
        if (callback) callback(false);
    }
};

class Social {
  public:
    /// The installed platform, else the null one; never null.
    static std::shared_ptr<ISocialPlatform> Active();
    /// Installs `platform`; null goes back to the null platform.
    static void SetActive(std::shared_ptr<ISocialPlatform> platform);

    /// Each hands the call to the active platform, outside the slot's lock.
    static void ReportProgress(const std::string& achievementID, double progress,
                               ISocialPlatform::BoolCallback callback);
    static void ReportScore(int64_t score, const std::string& board, ISocialPlatform::BoolCallback callback);
    static void ShowAchievementsUI();
    static void ShowLeaderboardUI();
};

}  // namespace engine

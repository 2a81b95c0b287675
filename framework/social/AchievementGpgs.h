#pragma once
// An achievement handed to callers, made from a Java-side record or by CreateAchievement. Reporting it
// asks the social object that made it to unlock `id` when `percentCompleted` is 100.
#include <memory>
#include <mutex>

#include "framework/social/GpgsEnumerations.h"
#include "framework/social/IAchievementGpgs.h"
#include "framework/social/NativeAchievement.h"

namespace framework {

class ISocialGpgs;

class AchievementGpgs final : public IAchievementGpgs {
  public:
    /// Every field zero or empty (so its state reads Unlocked); `social` may be null.
    explicit AchievementGpgs(std::shared_ptr<ISocialGpgs> social);
    /// From a record: an incremental one is `currentSteps` / `totalSteps` per cent (0 without steps), a
    /// standard one 100 when unlocked, else 0; the points keep the low 32 bits of `xpValue`.
    AchievementGpgs(const NativeAchievement& record, std::shared_ptr<ISocialGpgs> social);

    AchievementState state() const { return state_; }
    AchievementType type() const { return type_; }
    int32_t currentSteps() const { return currentSteps_; }
    int32_t totalSteps() const { return totalSteps_; }

    bool IsIncremental() const override { return type_ == AchievementType::Incremental; }
    std::string id() const override;
    void SetId(std::string value) override;
    bool hidden() const override { return state_ == AchievementState::Hidden; }
    std::string title() const override { return title_; }
    double percentCompleted() const override;
    void SetPercentCompleted(double value) override;
    lang::DateTime lastReportedDate() const override { return lastReportedDate_; }
    std::string achievedDescription() const override { return achievedDescription_; }
    std::string unachievedDescription() const override { return unachievedDescription_; }
    int32_t points() const override { return points_; }
    std::shared_ptr<engine::Texture2D> image() const override { return nullptr; }
    bool completed() const override { return state_ == AchievementState::Unlocked; }
    /// An incremental achievement throws lang::NotImplementedException. Without a social object: logs an
    /// error and calls back false.
    void ReportProgress(ReportCallback callback) override;

  private:
    AchievementState state_ = AchievementState::Unlocked;
    AchievementType type_ = AchievementType::Standart;
    int32_t currentSteps_ = 0;
    int32_t totalSteps_ = 0;
    std::shared_ptr<ISocialGpgs> socialGpgs_;
    mutable std::mutex mutex_;  ///< the writable members
    std::string id_;
    std::string title_;
    double percentCompleted_ = 0.0;
    lang::DateTime lastReportedDate_;
    std::string achievedDescription_;
    std::string unachievedDescription_;
    int32_t points_ = 0;
};

}  // namespace framework

/*
 * Holds one achievement's data and passes its progress on to the social object. Most fields are
 * fixed at construction; the id and the percentage can change later, so their getters and setters
 * share a mutex, and ReportProgress reads both through those getters.
 */
#include "framework/social/AchievementGpgs.h"

#include "framework/social/ISocialGpgs.h"
#include "framework/util/CustomDebug.h"
#include "platform/lang/Exceptions.h"

namespace framework {

namespace {

// 3 of 4 steps gives 75; without the cast the integer division would give 0. Nothing caps the
// result, so 5 of 4 gives 125.
double PercentOf(const NativeAchievement& record) {
    if (record.type == AchievementType::Incremental)
        return record.totalSteps <= 0 ? 0.0
                                      : static_cast<double>(record.currentSteps) / record.totalSteps * 100.0;
    return record.state == AchievementState::Unlocked ? 100.0 : 0.0;
}

}  // namespace

AchievementGpgs::AchievementGpgs(std::shared_ptr<ISocialGpgs> social) : socialGpgs_(std::move(social)) {}

// The record's one description fills both description texts. An xpValue of 4294967301 (2^32 + 5)
// leaves 5 points.
AchievementGpgs::AchievementGpgs(const NativeAchievement& record, std::shared_ptr<ISocialGpgs> social)
    : state_(record.state),
      type_(record.type),
      currentSteps_(record.currentSteps),
      totalSteps_(record.totalSteps),
      socialGpgs_(std::move(social)),
      id_(record.id),
      title_(record.name),
      percentCompleted_(PercentOf(record)),
      lastReportedDate_(record.LastReportedDate()),
      achievedDescription_(record.description),
      unachievedDescription_(record.description),
      points_(static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(record.xpValue)))) {}

std::string AchievementGpgs::id() const {
    std::lock_guard lock(mutex_);
    return id_;
}

void AchievementGpgs::SetId(std::string value) {
    std::lock_guard lock(mutex_);
    id_ = std::move(value);
}

double AchievementGpgs::percentCompleted() const {
    std::lock_guard lock(mutex_);
    return percentCompleted_;
}

void AchievementGpgs::SetPercentCompleted(double value) {
    std::lock_guard lock(mutex_);
    percentCompleted_ = value;
}

void AchievementGpgs::ReportProgress(ReportCallback callback) {
    // Thrown before the callback is touched, so the callback never runs for an incremental
    // achievement.
    if (IsIncremental()) throw lang::NotImplementedException();
    if (!socialGpgs_) {
        CustomDebug::LogError("Can't report progress for achievement!");
        if (callback) callback(false);
        return;
    }
    // Each getter releases the mutex before returning, so none is held during this call and a
    // callback may use the setters without deadlock.
    socialGpgs_->ReportProgress(id(), percentCompleted(), std::move(callback));
}

}  // namespace framework

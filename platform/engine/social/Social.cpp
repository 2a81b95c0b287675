#include "platform/engine/social/Social.h"

#include <mutex>

namespace engine {
namespace {

struct Slot {
    std::mutex mutex;
    std::shared_ptr<ISocialPlatform> installed;
};

Slot& TheSlot() {
    static Slot* slot = new Slot();  // never destroyed: other threads may still ask during static teardown
    return *slot;
}

const std::shared_ptr<ISocialPlatform>& Null() {
    static const auto* platform =
        new std::shared_ptr<ISocialPlatform>(std::make_shared<NullSocialPlatform>());
    return *platform;
}

}  // namespace

std::shared_ptr<ISocialPlatform> Social::Active() {
    Slot& slot = TheSlot();
    std::lock_guard lock(slot.mutex);
    return slot.installed ? slot.installed : Null();
}

void Social::SetActive(std::shared_ptr<ISocialPlatform> platform) {
    Slot& slot = TheSlot();
    std::unique_lock lock(slot.mutex);
    slot.installed.swap(platform);
    lock.unlock();
    // The one replaced is released here, outside the lock: its destructor may ask for the slot.
}

void Social::ReportProgress(const std::string& achievementID, double progress,
                            ISocialPlatform::BoolCallback callback) {
    Active()->ReportProgress(achievementID, progress, std::move(callback));
}

void Social::ReportScore(int64_t score, const std::string& board, ISocialPlatform::BoolCallback callback) {
    Active()->ReportScore(score, board, std::move(callback));
}

void Social::ShowAchievementsUI() {
    Active()->ShowAchievementsUI();
}

void Social::ShowLeaderboardUI() {
    Active()->ShowLeaderboardUI();
}

}  // namespace engine

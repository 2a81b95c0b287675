/*
 * Keeps a task's clock and reports when a run is due.
 */
#include "framework/scheduling/SchedulerTask.h"

#include <algorithm>

namespace framework {

float SchedulerTask::GetRemainingTime() const {
    // The inner max keeps clamp's bounds ordered when the interval is negative.
    return std::clamp(interval_ - elapsed_, 0.0f, std::max(interval_, 0.0f));
}

bool SchedulerTask::CustomUpdate(float deltaTime) {
    if (!target_.IsAlive() || !method_ || paused_) return false;
    elapsed_ += deltaTime;
    if (elapsed_ < interval_) return false;
    // With interval 1, an elapsed 2.5 leaves 1.5, so the next frame is due too.
    elapsed_ -= interval_;
    return true;
}

}  // namespace framework

#include "game/core/util/HelperTypes.h"

#include "platform/engine/math/Mathf.h"

namespace game {

HelperTypes::SimpleTimer::SimpleTimer(float duration, Callback callback) {
    ResetTimer(duration, std::move(callback));
}

void HelperTypes::SimpleTimer::ResetTimer(float duration, Callback newCallback) {
    RemainingTime = duration;
    callback = std::move(newCallback);
    if (engine::Mathf::Approximately(duration, 0.0f) && callback) callback();
}

void HelperTypes::SimpleTimer::CustomUpdate(float delta) {
    if (RemainingTime <= 0.0f) return;
    RemainingTime -= delta;
    // Landing on exactly 0 counts as out too: a timer ticked by whole steps must not hang at 0 for good.
    if (RemainingTime <= 0.0f) {
        RemainingTime = 0.0f;
        if (callback) callback();
    }
}

}  // namespace game

/*
 * Add stamps a tween with the current frame; Tick advances the listed ones, then drops those that
 * ended or were nested, since a sequence drives its own items.
 */
#include "platform/sdk/tween/TweenRunner.h"

#include <algorithm>

#include "platform/engine/core/Engine.h"
#include "platform/engine/time/Time.h"
#include "platform/sdk/tween/Tween.h"

namespace sdk {

TweenRunner::TweenRunner(engine::Engine& engine) {
    tick_ = engine.OnLateUpdate().Subscribe([this] { Tick(); });
}

void TweenRunner::Add(std::shared_ptr<Tween> tween) {
    tween->bornFrame_ = engine::Time::FrameCount();
    tweens_.push_back(std::move(tween));
}

size_t TweenRunner::ActiveCount() const {
    return static_cast<size_t>(std::count_if(tweens_.begin(), tweens_.end(),
                                             [](const auto& t) { return !t->parent_ && t->IsActive(); }));
}

void TweenRunner::Tick() {
    const int frame = engine::Time::FrameCount();
    const double scaled = engine::Time::DeltaTime();
    const double unscaled = engine::Time::UnscaledDeltaTime();
    // A snapshot: callbacks may make, nest or kill tweens while this runs.
    const std::vector<std::shared_ptr<Tween>> running = tweens_;
    // Flags are read afresh for each tween, so one nested or killed by an earlier callback is
    // passed over. The snapshot's shared pointers also keep the tweens alive until the pass ends.
    for (const auto& tween : running) {
        if (tween->parent_ || !tween->IsActive() || tween->bornFrame_ == frame) continue;
        tween->Advance(tween->unscaled_ ? unscaled : scaled);
    }
    // Sweeps the live list, not the snapshot, so active tweens added by callbacks stay.
    std::erase_if(tweens_, [](const auto& t) { return t->parent_ || !t->IsActive(); });
}

}  // namespace sdk

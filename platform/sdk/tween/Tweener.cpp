/*
 * Moves up to four floats together: Startup stores the start and the change, and Show computes
 * each value anew from start_, so rounding errors do not pile up from frame to frame.
 */
#include "platform/sdk/tween/Tweener.h"

#include <cmath>

namespace sdk {
namespace {

/// The turn from `from` to `to` degrees the short way round: -180..180.
float ShortTurn(float from, float to) {
    // fmod leaves less than a full turn, so one correction is enough: 350 to 10 gives -340, then
    // 20.
    float turn = std::fmod(to - from, 360.0f);
    if (turn > 180.0f) turn -= 360.0f;
    if (turn < -180.0f) turn += 360.0f;
    return turn;
}

}  // namespace

Tweener::Tweener(Access access, Values end, float duration)
    : access_(std::move(access)), endArgument_(end), duration_(duration) {}

void Tweener::Startup() {
    start_ = access_.get();
    for (int i = 0; i < access_.count; ++i) {
        const auto k = static_cast<size_t>(i);
        // A relative end skips ShortTurn, so 720 means two whole turns.
        if (Relative())
            change_[k] = endArgument_[k];
        else if (access_.angles)
            change_[k] = ShortTurn(start_[k], endArgument_[k]);
        else
            change_[k] = endArgument_[k] - start_[k];
    }
}

void Tweener::Show(int cycle, double time, bool) {
    const float progress = Eased(duration_ > 0.0f ? static_cast<float>(time / duration_) : 1.0f);
    const float steps = GetLoopType() == LoopType::Incremental ? static_cast<float>(cycle) : 0.0f;
    Values v = start_;
    for (int i = 0; i < access_.count; ++i) {
        const auto k = static_cast<size_t>(i);
        // In Incremental cycle 2 at progress 0.5, start 2 and change 3 give 2 + 3 * 2.5 = 9.5.
        v[k] = start_[k] + change_[k] * (progress + steps);
    }
    access_.set(v);
}

}  // namespace sdk

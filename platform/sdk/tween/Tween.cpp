/*
 * Turns elapsed seconds into a cycle and a position in it, and hands them to the virtual Show.
 * Advance adds to elapsed_ while a parent sequence names a time outright; both go through SeekTo,
 * which handles the delay, calls Startup once, shows the cycle boundaries crossed going forwards
 * and finishes in RunCompletion. killed_ is final, whereas completed_ is cleared on moving back so
 * that a parent can replay the tween. Show may run callbacks that kill the tween, so killed_ is
 * tested again after it.
 */
#include "platform/sdk/tween/Tween.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/lang/Exceptions.h"
#include "platform/lang/Log.h"
#include "platform/sdk/tween/Sequence.h"

namespace sdk {

Tween& Tween::SetDelay(float seconds) {
    delay_ = std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (loops == 0 || loops < -1)
        throw lang::ArgumentOutOfRangeException("loops",
                                                "Tween: loops must be 1 or more, or -1 for endless.");
    loops_ = loops;
    loopType_ = type;
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    ease_ = ease;
    // Eased prefers the curve, so it has to go for the named ease to count.
    curve_.reset();
    return *this;
}

Tween& Tween::SetEase(engine::AnimationCurve curve) {
    curve_ = std::move(curve);
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    relative_ = relative;
    return *this;
}

Tween& Tween::SetUnscaledTime(bool unscaled) {
    unscaled_ = unscaled;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    onComplete_ = std::move(callback);
    return *this;
}

Tween& Tween::SetLink(engine::Object* owner) {
    link_ = owner;
    // Remembers that an owner was given, so that a null link_ later means it is gone, not that
    // there was none.
    linked_ = owner != nullptr;
    return *this;
}

bool Tween::LinkAlive() const {
    if (linked_) {
        engine::Object* owner = link_.Get();
        if (!owner || owner->IsDestroyPending()) return false;
    }
    return !parent_ || parent_->LinkAlive();
}

double Tween::FullDuration() const {
    const double d = Duration();
    // An endless tween of zero length counts as one cycle. For a finite one, a 0.5 s delay and
    // three 2 s cycles give 6.5.
    if (loops_ < 0 && d > 0.0) return std::numeric_limits<double>::infinity();
    return delay_ + d * (loops_ < 0 ? 1 : loops_);
}

float Tween::Eased(float fraction) const {
    return curve_ ? curve_->Evaluate(fraction) : Evaluate(ease_, fraction);
}

double Tween::LocalTime(int cycle, double inCycle) const {
    // Odd Yoyo cycles are mirrored: 0.5 s into cycle 1 of a 2 s tween is local time 1.5.
    return loopType_ == LoopType::Yoyo && cycle % 2 == 1 ? Duration() - inCycle : inCycle;
}

void Tween::RunCompletion() {
    if (!LinkAlive()) {
        killed_ = true;
        return;
    }
    if (!onComplete_) return;
    try {
        onComplete_();
    } catch (...) {
        lang::Log::Error("tweens", "A tween's completion callback threw: " +
                                       lang::ExceptionMessage(std::current_exception()));
    }
}

void Tween::SeekTo(double time) {
    if (killed_) return;
    const double d = Duration();
    const int loops = loops_ > 0 ? loops_ : (d > 0.0 ? INT_MAX : 1);
    const double total = loops_ < 0 && d > 0.0 ? std::numeric_limits<double>::infinity() : d * loops;
    elapsed_ = std::max(0.0, time);
    double pos = time - delay_;

    if (pos < 0.0) {
        // Moved back to before its start (a parent rewinding or running backwards): show the start again.
        if (started_ && (cycle_ != 0 || position_ > 0.0)) Show(0, LocalTime(0, 0.0), true);
        position_ = 0.0;
        cycle_ = 0;
        completed_ = false;
        if (started_) Rewound();
        return;
    }
    if (!TargetAlive() || !LinkAlive()) {
        killed_ = true;
        return;
    }
    if (!started_) {
        started_ = true;
        Startup();
        Show(0, LocalTime(0, 0.0), true);
        if (killed_) return;
    }
    pos = std::min(pos, total);
    if (pos >= position_) {
        // Forwards, one cycle at a time, so that each cycle's end is shown and what lies inside it happens.
        while (true) {
            const double cycleEnd = (cycle_ + 1) * d;
            // With d = 1, three loops and a move from 0.5 to 2.25, the end of cycle 0, both ends
            // of cycle 1 and the start of cycle 2 are shown before 0.25 of cycle 2. The last cycle
            // leaves the loop here even at its end, so it rests there instead of starting another.
            if (pos < cycleEnd || cycle_ + 1 >= loops) {
                Show(cycle_, LocalTime(cycle_, pos - cycle_ * d), false);
                break;
            }
            Show(cycle_, LocalTime(cycle_, d), false);
            if (killed_) return;
            ++cycle_;
            Show(cycle_, LocalTime(cycle_, 0.0), loopType_ != LoopType::Yoyo);
            if (killed_) return;
        }
    } else {
        const int cycle = d > 0.0 ? std::min(static_cast<int>(std::floor(pos / d)), loops - 1) : 0;
        const bool jump = cycle != cycle_;
        cycle_ = cycle;
        Show(cycle_, LocalTime(cycle_, pos - cycle_ * d), jump);
        completed_ = false;
    }
    if (killed_) return;
    position_ = pos;
    if (pos >= total && !completed_) {
        // Set before the callback, so a Kill made inside it finds the tween inactive and does
        // nothing.
        completed_ = true;
        RunCompletion();
    }
}

void Tween::Advance(double seconds) {
    // SeekTo lets completed tweens through for the sake of a parent, so a finished one is held
    // back here.
    if (IsActive()) SeekTo(elapsed_ + seconds);
}

void Tween::Kill(bool complete) {
    if (!IsActive()) return;
    if (complete && LinkAlive()) {
        // FullDuration is infinite here and seeking to it would step through cycle after cycle, so
        // just the current cycle's end is shown.
        if (loops_ < 0 && Duration() > 0.0f) {
            if (!started_ && TargetAlive()) {
                started_ = true;
                Startup();
            }
            if (TargetAlive()) Show(cycle_, LocalTime(cycle_, Duration()), false);
            if (!killed_) {
                completed_ = true;
                RunCompletion();
            }
        } else {
            SeekTo(FullDuration());
        }
    }
    killed_ = true;
}

}  // namespace sdk

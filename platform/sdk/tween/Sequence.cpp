/*
 * Lays tweens, pauses and callbacks on a time line and plays them as a single tween. Tweens and
 * callbacks enter items_ through Place, which keeps them sorted by start and grows length_ to
 * cover the latest end. Tween::SeekTo then drives Show, which compares the new time with lastTime_
 * and seeks or calls just the items the move touches. Building has to be finished before the first
 * run.
 */
#include "platform/sdk/tween/Sequence.h"

#include <algorithm>
#include <cmath>

#include "platform/lang/Exceptions.h"
#include "platform/lang/Log.h"

namespace sdk {

void Sequence::CheckOpen() const {
    if (started_ || killed_)
        throw lang::InvalidOperationException("Sequence: items cannot be added once it has run.");
}

void Sequence::Place(double at, Item item) {
    CheckOpen();
    if (item.tween) {
        Tween& t = *item.tween;
        if (t.parent_)
            throw lang::InvalidOperationException("Sequence: the tween already belongs to a sequence.");
        if (t.started_ || !t.IsActive())
            throw lang::InvalidOperationException("Sequence: the tween has already run on its own.");
        if (t.loops_ < 0)
            throw lang::InvalidOperationException("Sequence: an endless tween cannot be nested.");
        // LinkAlive climbs parent_, so a sequence that was its own parent would recurse without
        // end.
        if (&t == this) throw lang::InvalidOperationException("Sequence: a sequence cannot hold itself.");
        t.parent_ = this;
        item.span = t.FullDuration();
    }
    // A negative time becomes 0. The search below lands after equal starts: adding an item at 1 to
    // starts 0, 1, 1, 2 puts it fourth.
    item.start = std::max(0.0, at);
    length_ = std::max(length_, item.start + item.span);
    auto after = std::upper_bound(items_.begin(), items_.end(), item.start,
                                  [](double s, const Item& i) { return s < i.start; });
    items_.insert(after, std::move(item));
}

Sequence& Sequence::Append(std::shared_ptr<Tween> tween) {
    if (!tween) throw lang::ArgumentNullException("tween");
    Item item;
    item.tween = std::move(tween);
    Place(length_, std::move(item));
    return *this;
}

Sequence& Sequence::Insert(float atTime, std::shared_ptr<Tween> tween) {
    if (!tween) throw lang::ArgumentNullException("tween");
    Item item;
    item.tween = std::move(tween);
    Place(atTime, std::move(item));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    CheckOpen();
    // A pause is no item, just extra length: after a 2 s tween and a 0.5 s pause the next append
    // lands at 2.5.
    if (std::isfinite(seconds) && seconds > 0.0f) length_ += seconds;
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    Item item;
    item.callback = std::move(callback);
    Place(length_, std::move(item));
    return *this;
}

Sequence& Sequence::InsertCallback(float atTime, std::function<void()> callback) {
    Item item;
    item.callback = std::move(callback);
    Place(atTime, std::move(item));
    return *this;
}

void Sequence::Call(const Item& item) {
    if (!item.callback) return;
    if (!LinkAlive()) {  // an earlier callback destroyed the owner
        killed_ = true;
        return;
    }
    try {
        item.callback();
    } catch (...) {
        lang::Log::Error("tweens",
                         "A sequence callback threw: " + lang::ExceptionMessage(std::current_exception()));
    }
}

// Seeking to -1 is before the start even without a delay, so it takes SeekTo's rewind path; 0
// would not.
void Sequence::Rewind() {
    // Latest first, so that where several tweens drive one value the earliest one's start value stays.
    for (auto it = items_.rbegin(); it != items_.rend(); ++it)
        if (it->tween && it->tween->started_) it->tween->SeekTo(-1.0);
    lastTime_ = 0.0;
    fromStart_ = true;
}

void Sequence::Rewound() {
    Rewind();
}

void Sequence::Show(int, double time, bool jump) {
    if (jump) Rewind();
    if (time >= lastTime_) {
        for (const Item& item : items_) {
            if (killed_) return;
            const double end = item.start + item.span;
            const bool reached = item.start <= time;
            // A forward move covers the times after lastTime_ up to and including `time`: from 1.0
            // to 1.5, a callback at 1.0 stays quiet and one at 1.5 runs. fromStart_ adds the lower
            // edge, without which callbacks at 0 would be lost.
            const bool notPassed = end > lastTime_ || (fromStart_ && end >= lastTime_);
            if (!reached || !notPassed) continue;
            if (item.tween) {
                item.tween->SeekTo(std::min(time - item.start, item.span));
            } else if (item.start > lastTime_ || fromStart_) {
                Call(item);
            }
        }
    } else {
        for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
            if (killed_) return;
            const Item& item = *it;
            // Backwards the edges swap: from 2.0 to 1.0, a callback at 1.0 runs and one at 2.0
            // does not, as it ran on the way forwards.
            if (item.start >= lastTime_ || item.start + item.span < time) continue;
            if (item.tween)
                item.tween->SeekTo(std::max(0.0, time - item.start));
            else if (item.start >= time)
                Call(item);
        }
    }
    lastTime_ = time;
    fromStart_ = false;
}

}  // namespace sdk

/*
 * Plays animations on numbered tracks and writes the resulting pose into a skeleton. A track holds
 * its current entry; that entry links to the queued ones through next_ and to the one it is
 * blending out through mixingFrom_. Update advances the clocks, hands tracks over to queued
 * entries and records what happened, while Apply moves no time and just computes values from the
 * current clocks. Notifications collect in pending_ and reach handlers through Drain, after the
 * tracks have been changed, so a handler may itself set or clear animations.
 */
#include "platform/sdk/skeletal/AnimationState.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/lang/Exceptions.h"
#include "platform/lang/Log.h"
#include "platform/sdk/skeletal/Skeleton.h"

namespace sdk {
namespace {

// Bounds the events one update may raise for a looping entry, whatever the step: a huge step (a stall,
// a time scale typo) must not flood the handlers.
constexpr long kMaxLoopsPerUpdate = 1000;

// The bone kinds come first because Apply tells bones from slots by comparing with kScale.
enum PropertyKind { kRotate = 0, kTranslate = 1, kScale = 2, kAttachment = 3, kColor = 4 };

int KindOf(BoneProperty p) {
    return p == BoneProperty::Rotate ? kRotate : (p == BoneProperty::Translate ? kTranslate : kScale);
}

// The signed turn of at most half a circle. From 170 to -170 the difference is -340, which becomes
// 20, so a blend crosses 180 instead of swinging back through 0.
float ShortTurn(float from, float to) {
    float turn = std::fmod(to - from, 360.0f);
    if (turn > 180.0f) turn -= 360.0f;
    if (turn < -180.0f) turn += 360.0f;
    return turn;
}

using Values = std::array<float, 4>;

/// The absolute value of a bone property in the setup pose.
Values SetupBone(const BoneData& b, int kind) {
    if (kind == kRotate) return {b.rotation, 0, 0, 0};
    if (kind == kTranslate) return {b.x, b.y, 0, 0};
    return {b.scaleX, b.scaleY, 0, 0};
}

/// The absolute value an animation gives a bone property at `time`, or nothing when it does not key it.
std::optional<Values> KeyedBone(const Animation& a, const BoneData& b, int kind, float time) {
    const BoneProperty p = kind == kRotate
                               ? BoneProperty::Rotate
                               : (kind == kTranslate ? BoneProperty::Translate : BoneProperty::Scale);
    const BoneTimeline* t = a.FindBoneTimeline(b.index, p);
    if (!t) return std::nullopt;
    Values v = Animation::Sample(t->keys, time);
    if (kind == kRotate) return Values{b.rotation + v[0], 0, 0, 0};
    if (kind == kTranslate) return Values{b.x + v[0], b.y + v[1], 0, 0};
    return Values{b.scaleX * v[0], b.scaleY * v[1], 0, 0};
}

void SetBone(Bone& bone, int kind, const Values& v) {
    if (kind == kRotate) {
        bone.rotation = v[0];
    } else if (kind == kTranslate) {
        bone.x = v[0];
        bone.y = v[1];
    } else {
        bone.scaleX = v[0];
        bone.scaleY = v[1];
    }
}

// Colours are absolute, unlike bone keys, so the setup colour is not mixed in here. A slot whose
// timeline has just attachments gives nothing.
std::optional<Values> KeyedColor(const Animation& a, int slot, float time) {
    const SlotTimeline* t = a.FindSlotTimeline(slot);
    if (!t || t->colors.empty()) return std::nullopt;
    return Animation::Sample(t->colors, time);
}

bool KeysAttachment(const Animation& a, int slot) {
    const SlotTimeline* t = a.FindSlotTimeline(slot);
    return t && !t->attachments.empty();
}

/// The attachment an animation shows on a slot at `time`: its last key at or before then, else the setup one.
std::string KeyedAttachment(const Animation& a, const SlotData& slot, float time) {
    // A key with an empty name is a real result and hides the attachment; the setup one is used
    // only where no key has been reached.
    if (const SlotTimeline* t = a.FindSlotTimeline(slot.index))
        if (auto name = Animation::SampleAttachment(t->attachments, time)) return *name;
    return slot.attachment;
}

// Gathers (kind, index) pairs, where the index is a bone's or a slot's depending on the kind.
// Being a set, it lists a property keyed by several entries once.
void CollectKeyed(const Animation& a, std::set<std::pair<int, int>>& out) {
    for (const auto& t : a.BoneTimelines()) out.insert({KindOf(t.property), t.bone});
    for (const auto& t : a.SlotTimelines()) {
        if (!t.attachments.empty()) out.insert({kAttachment, t.slot});
        if (!t.colors.empty()) out.insert({kColor, t.slot});
    }
}

/// Completion count at a track time: loops passed when looping, else 1 once at the end.
int CompletionsAt(const TrackEntry& e, double t) {
    const double d = e.GetAnimation().Duration();
    // An animation without length completes once, as soon as time has moved, and is kept away from
    // the division below.
    if (d <= 0.0) return t > 0.0 ? 1 : 0;
    if (!e.Loop()) return t >= d ? 1 : 0;
    // With a duration of 2, time 5 gives 2 completed loops. The cap keeps the conversion to int
    // within range.
    return static_cast<int>(std::min<double>(std::floor(t / d), 1e9));
}

}  // namespace

// ---- TrackEntry ----

TrackEntry::TrackEntry(const Animation& animation, int track, bool loop)
    : animation_(&animation), track_(track), loop_(loop) {}

void TrackEntry::SetTrackTime(float seconds) {
    // Negative, infinite and NaN times become 0.
    trackTime_ = std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0;
    // Events exactly at the start are still due only if the entry had not advanced and stays at 0.
    fresh_ = trackTime_ == 0.0 && fresh_;
    // Counting the skipped loops as done keeps the next update from raising completions for the
    // jump.
    completions_ = CompletionsAt(*this, trackTime_);
}

float TrackEntry::AnimationTime() const {
    const double d = animation_->Duration();
    if (d <= 0.0) return 0.0f;
    // With a duration of 2, track time 5 shows second 1 when looping; otherwise the pose holds at
    // second 2.
    if (loop_) return static_cast<float>(std::fmod(trackTime_, d));
    return static_cast<float>(std::min(trackTime_, d));
}

float TrackEntry::MixFraction() const {
    // Without a running mix the new animation counts in full, which also avoids dividing by a zero
    // duration.
    if (!mixingFrom_ || mixDuration_ <= 0.0f) return 1.0f;
    return static_cast<float>(std::min(1.0, mixTime_ / mixDuration_));
}

// ---- AnimationState ----

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

void AnimationState::SetData(std::shared_ptr<const SkeletonData> data) {
    // The tracks go first, since their entries hold plain pointers to animations of the old data.
    // The remembered properties are dropped too, as their indices belong to the old skeleton.
    ClearTracks();
    data_ = std::move(data);
    keyed_.clear();
}

const Animation& AnimationState::Find(std::string_view name, const char* caller) const {
    if (!data_)
        throw lang::InvalidOperationException(std::string(caller) +
                                              ": the animation state has no skeleton data.");
    const Animation* a = data_->FindAnimation(name);
    if (!a) throw lang::ArgumentException("Animation not found: " + std::string(name), "animationName");
    return *a;
}

std::shared_ptr<TrackEntry>& AnimationState::Track(int track) {
    if (track < 0)
        throw lang::ArgumentOutOfRangeException("trackIndex",
                                                "AnimationState: a track index cannot be negative.");
    // Using track 3 first creates empty slots 0 to 2, so loops over the tracks must check for
    // null. Growing the list may also move it, which invalidates references returned earlier.
    if (static_cast<size_t>(track) >= tracks_.size()) tracks_.resize(static_cast<size_t>(track) + 1);
    return tracks_[static_cast<size_t>(track)];
}

std::shared_ptr<TrackEntry> AnimationState::GetCurrent(int track) const {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return nullptr;
    return tracks_[static_cast<size_t>(track)];
}

void AnimationState::Queue(Kind kind, const std::shared_ptr<TrackEntry>& entry, SkeletonEvent event) {
    // The shared pointer keeps the entry alive until its handlers have run, even if the track has
    // let go of it by then.
    pending_.push_back({kind, entry, std::move(event)});
}

void AnimationState::Drain() {
    if (draining_) return;  // the outer drain reaches what handlers queue
    draining_ = true;
    // The size is read again on each pass, so notifications queued by handlers are delivered in
    // this same loop, after those already waiting.
    for (size_t i = 0; i < pending_.size(); ++i) {
        Pending p = pending_[i];  // handlers may queue more, moving the list
        TrackEntry& e = *p.entry;
        try {
            switch (p.kind) {
                case Kind::Start:
                    e.start_.Raise(e);
                    start_.Raise(e);
                    break;
                case Kind::Event:
                    e.event_.Raise(e, p.event);
                    event_.Raise(e, p.event);
                    break;
                case Kind::Complete:
                    e.complete_.Raise(e);
                    complete_.Raise(e);
                    break;
                case Kind::End:
                    e.end_.Raise(e);
                    end_.Raise(e);
                    break;
            }
        } catch (...) {
            // An exception that gets here costs the rest of this one notification. The loop goes
            // on, and draining_ is still reset at the end; left set, it would block later
            // deliveries.
            lang::Log::Error("skeleton", "An animation event handler threw: " +
                                             lang::ExceptionMessage(std::current_exception()));
        }
    }
    pending_.clear();
    draining_ = false;
}

void AnimationState::End(const std::shared_ptr<TrackEntry>& entry) {
    // An entry can be reached both through a track and through a mix, so the flag makes a second
    // call do nothing.
    if (!entry || entry->ended_) return;
    entry->ended_ = true;
    if (entry->mixingFrom_) {
        // The entry being blended out ends first, so the End notifications come oldest first.
        End(entry->mixingFrom_);
        entry->mixingFrom_.reset();
    }
    // An entry still waiting for its delay had no Start, so it gets no End either.
    if (entry->started_) Queue(Kind::End, entry);
}

void AnimationState::BeginEntry(const std::shared_ptr<TrackEntry>& entry) {
    entry->started_ = true;
    entry->delay_ = 0.0;
    Queue(Kind::Start, entry);
}

double AnimationState::CompletionAfter(const TrackEntry& entry, double trackTime) const {
    const double d = entry.animation_->Duration();
    if (!entry.loop_ || d <= 0.0) return d;
    // The end of the loop in progress: with a duration of 2, time 5 gives 6 and exactly 4 gives 4.
    // At time 0 the lower bound of one loop gives 2, so a follower does not cut in at once.
    return std::max(1.0, std::ceil(trackTime / d)) * d;
}

void AnimationState::RaisePassed(TrackEntry& e, const std::shared_ptr<TrackEntry>& handle, double from,
                                 double to) {
    const auto& events = e.animation_->Events();
    const double d = e.animation_->Duration();
    // Steps cover the times after `from` up to and including `to`, so an event on the border of
    // two steps is raised once. The first step also includes its start, or events at 0 would be
    // missed.
    const bool inclusive = e.fresh_;
    e.fresh_ = false;
    auto passed = [&](double at) { return (at > from || (inclusive && at >= from)) && at <= to; };
    if (!e.loop_ || d <= 0.0) {
        for (const auto& ev : events)
            if (ev.time <= d && passed(ev.time)) Queue(Kind::Event, handle, ev);
    } else {
        // With a duration of 2, a step from 1.5 to 4.5 visits loops 0 to 2; an event at 0.5 is
        // then raised for times 2.5 and 4.5. When time runs backwards, no events are raised.
        const long first = static_cast<long>(std::floor(from / d));
        const long last = std::min(static_cast<long>(std::floor(to / d)), first + kMaxLoopsPerUpdate);
        for (long k = first; k <= last; ++k)
            for (const auto& ev : events)
                if (passed(static_cast<double>(k) * d + ev.time)) Queue(Kind::Event, handle, ev);
    }
    const int completions = CompletionsAt(e, to);
    // Completions follow the events of the same step. The full count is stored afterwards even if
    // the limit cut the loop short, so the surplus is dropped and not delivered by later updates.
    for (int c = e.completions_; c < completions && c < e.completions_ + kMaxLoopsPerUpdate; ++c)
        Queue(Kind::Complete, handle);
    e.completions_ = completions;
}

void AnimationState::UpdateTrack(std::shared_ptr<TrackEntry>& slot, double delta) {
    // A copy, because the slot is given to another entry further down while this one is still
    // needed.
    std::shared_ptr<TrackEntry> entry = slot;
    if (auto from = entry->mixingFrom_) {
        from->trackTime_ +=
            delta * from->timeScale_;  // it keeps moving while it blends out; its events are not raised
        // The mix runs on the state's clock, without the entry's own time scale.
        entry->mixTime_ += delta;
        if (entry->mixTime_ >= entry->mixDuration_) {
            entry->mixingFrom_.reset();
            End(from);
        }
    }
    if (!entry->started_) {
        entry->delay_ -= delta;
        if (entry->delay_ > 0.0) return;
        // The part of the step beyond the delay is played right away: a delay of 0.25 and a step
        // of 0.4 start the entry at 0.15, times its time scale.
        const double overflow = -entry->delay_;
        BeginEntry(entry);
        entry->trackTime_ = overflow * entry->timeScale_;
        RaisePassed(*entry, entry, 0.0, entry->trackTime_);
    } else {
        const double before = entry->trackTime_;
        entry->trackTime_ += delta * entry->timeScale_;
        RaisePassed(*entry, entry, before, entry->trackTime_);
    }
    // Queued entries whose time has come take over, carrying the rest of the step.
    while (entry->next_ && entry->trackTime_ >= entry->followAt_) {
        std::shared_ptr<TrackEntry> next = entry->next_;
        const double over = entry->trackTime_ - entry->followAt_;
        // The excess is in scaled track time and is turned back into seconds for the next entry.
        // At time scale 2, being 0.5 past the mark means 0.25 seconds.
        const double overSeconds = entry->timeScale_ != 0.0f ? over / entry->timeScale_ : 0.0;
        entry->next_.reset();
        // Apply blends two entries at most, so an older mix is cut off before this entry becomes
        // the outgoing side.
        if (entry->mixingFrom_) {
            End(entry->mixingFrom_);
            entry->mixingFrom_.reset();
        }
        if (next->mixDuration_ > 0.0f) {
            next->mixingFrom_ = entry;
            next->mixTime_ = overSeconds;
        } else {
            End(entry);
        }
        slot = next;
        BeginEntry(next);
        next->trackTime_ = overSeconds * next->timeScale_;
        // An entry's follow time is worked out when it becomes current, from its full first run: a
        // duration of 2 and a follower's delay of 0.5 give 2.5.
        if (next->next_) next->followAt_ = CompletionAfter(*next, 0.0) + next->next_->delay_;
        RaisePassed(*next, next, 0.0, next->trackTime_);
        entry = next;
    }
}

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
    // The name and the track index are checked before the playing entry is touched, so a bad
    // argument leaves it running.
    const Animation& animation = Find(name, "AnimationState::SetAnimation");
    std::shared_ptr<TrackEntry>& slot = Track(track);
    auto entry = std::make_shared<TrackEntry>(animation, track, loop);
    if (std::shared_ptr<TrackEntry> current = slot) {
        current->next_.reset();  // its queue is dropped without events
        // An entry still waiting for its delay has shown nothing, so it is replaced without a mix
        // or an End.
        if (current->started_) {
            if (current->mixingFrom_) {
                End(current->mixingFrom_);
                current->mixingFrom_.reset();
            }
            // With a mix of 0 the old entry stays attached until the next update, but MixFraction
            // already gives 1 and the new animation shows in full.
            entry->mixDuration_ = data_->MixDuration(current->animation_->Name(), animation.Name());
            entry->mixingFrom_ = current;  // ends once the mix is over (at the next update without a mix)
        }
    }
    slot = entry;
    BeginEntry(entry);
    // Unless this runs inside a handler, Start handlers run here and may replace the entry before
    // it is returned.
    Drain();
    return entry;
}

std::shared_ptr<TrackEntry> AnimationState::AddAnimation(int track, std::string_view name, bool loop,
                                                         float delay) {
    const Animation& animation = Find(name, "AnimationState::AddAnimation");
    std::shared_ptr<TrackEntry>& slot = Track(track);
    auto entry = std::make_shared<TrackEntry>(animation, track, loop);
    // A negative, infinite or NaN delay counts as 0.
    entry->delay_ = std::isfinite(delay) && delay > 0.0f ? delay : 0.0;
    // On an empty track there is nothing to follow, so the delay counts from now and a zero delay
    // starts the entry at once.
    if (!slot) {
        slot = entry;
        if (entry->delay_ <= 0.0) BeginEntry(entry);
        Drain();
        return entry;
    }
    TrackEntry* last = slot.get();
    while (last->next_) last = last->next_.get();
    entry->mixDuration_ = data_->MixDuration(last->animation_->Name(), animation.Name());
    last->next_ = entry;
    // Just the current entry needs its follow time now; those further down the queue get theirs
    // when they take over.
    if (last == slot.get()) last->followAt_ = CompletionAfter(*last, last->trackTime_) + entry->delay_;
    return entry;
}

void AnimationState::ClearTrack(int track) {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return;
    // The slot is emptied before the End is delivered, so a handler asking for the current entry
    // does not find the one being cleared.
    std::shared_ptr<TrackEntry> current = std::move(tracks_[static_cast<size_t>(track)]);
    tracks_[static_cast<size_t>(track)].reset();
    if (current) {
        current->next_.reset();
        End(current);
    }
    Drain();
}

void AnimationState::ClearTracks() {
    const bool outer = !draining_;
    // Setting the flag turns the Drain inside ClearTrack into a no-op.
    draining_ = true;  // one drain for all tracks
    for (int i = 0; i < TrackCount(); ++i) ClearTrack(i);
    // Called from a handler, this leaves the flag set and the drain already running delivers the
    // Ends; otherwise the Drain below does.
    draining_ = !outer;
    Drain();
}

void AnimationState::Update(float seconds) {
    const double delta = static_cast<double>(seconds) * timeScale_;
    // Handlers are held back until this loop is over, because one that sets a new track could grow
    // tracks_ and invalidate the iteration.
    for (auto& slot : tracks_)
        if (slot) UpdateTrack(slot, delta);
    Drain();
}

void AnimationState::Apply(Skeleton& skeleton) {
    std::set<Property> now;
    for (const auto& e : tracks_) {
        if (!e || !e->started_) continue;
        CollectKeyed(*e->animation_, now);
        // Properties keyed by just the outgoing side count as well, so they are not reset while
        // the mix still moves them.
        if (e->mixingFrom_) CollectKeyed(*e->mixingFrom_->animation_, now);
    }
    // What the entries that ended had keyed goes back to the setup pose.
    for (const Property& p : keyed_) {
        if (now.count(p)) continue;
        const auto index = static_cast<size_t>(p.second);
        if (p.first <= kScale) {
            Bone& bone = skeleton.Bones()[index];
            SetBone(bone, p.first, SetupBone(bone.Data(), p.first));
        } else if (p.first == kAttachment) {
            skeleton.ShowAttachment(p.second, skeleton.Slots()[index].Data().attachment);
        } else {
            skeleton.Slots()[index].color = skeleton.Slots()[index].Data().color;
        }
    }
    keyed_ = now;

    // Tracks are applied in rising order, so where two key the same property, the higher track's
    // value stands.
    for (const auto& e : tracks_) {
        if (!e || !e->started_) continue;
        const Animation& to = *e->animation_;
        const float toTime = e->AnimationTime();
        const TrackEntry* from = e->mixingFrom_.get();
        const float f = e->MixFraction();
        if (!from) {
            for (const auto& t : to.BoneTimelines()) {
                Bone& bone = skeleton.Bones()[static_cast<size_t>(t.bone)];
                // The result is used unchecked because the timeline comes from this very
                // animation. That relies on a bone's data index matching its position in the
                // skeleton.
                SetBone(bone, KindOf(t.property), *KeyedBone(to, bone.Data(), KindOf(t.property), toTime));
            }
            for (const auto& t : to.SlotTimelines()) {
                const SlotData& slot = skeleton.Slots()[static_cast<size_t>(t.slot)].Data();
                if (!t.attachments.empty())
                    skeleton.ShowAttachment(t.slot, KeyedAttachment(to, slot, toTime));
                if (auto c = KeyedColor(to, t.slot, toTime))
                    skeleton.Slots()[static_cast<size_t>(t.slot)].color =
                        engine::Color((*c)[0], (*c)[1], (*c)[2], (*c)[3]);
            }
            continue;
        }
        // Blending: each property keyed by either side goes from the old side's value (or the setup value)
        // to the new side's (or the setup value).
        const Animation& old = *from->animation_;
        const float oldTime = from->AnimationTime();
        // Merging both sides into one set blends a property once, even if both animations key it.
        std::set<Property> both;
        CollectKeyed(old, both);
        CollectKeyed(to, both);
        for (const Property& p : both) {
            const auto index = static_cast<size_t>(p.second);
            if (p.first <= kScale) {
                Bone& bone = skeleton.Bones()[index];
                const Values setup = SetupBone(bone.Data(), p.first);
                const Values a = KeyedBone(old, bone.Data(), p.first, oldTime).value_or(setup);
                const Values b = KeyedBone(to, bone.Data(), p.first, toTime).value_or(setup);
                Values v{};
                // Angles take the short way round: from 170 to -170 at 0.5 gives 180, where plain
                // interpolation would give 0.
                if (p.first == kRotate)
                    v[0] = a[0] + ShortTurn(a[0], b[0]) * f;
                else
                    for (size_t i = 0; i < 2; ++i) v[i] = a[i] + (b[i] - a[i]) * f;
                SetBone(bone, p.first, v);
            } else if (p.first == kAttachment) {
                // Names cannot be blended, so the slot switches at the midpoint; a fraction of
                // exactly 0.5 already shows the new side.
                const Animation& shown = f < 0.5f ? old : to;
                const SlotData& slot = skeleton.Slots()[index].Data();
                skeleton.ShowAttachment(p.second,
                                        KeysAttachment(shown, p.second)
                                            ? KeyedAttachment(shown, slot, f < 0.5f ? oldTime : toTime)
                                            : slot.attachment);
            } else {
                Slot& slot = skeleton.Slots()[index];
                const engine::Color sc = slot.Data().color;
                const Values setup{sc.r, sc.g, sc.b, sc.a};
                // A side that does not key the colour counts as the setup colour: with a setup
                // alpha of 1 and a new key of 0, a fraction of 0.25 gives 0.75.
                const Values a = KeyedColor(old, p.second, oldTime).value_or(setup);
                const Values b = KeyedColor(to, p.second, toTime).value_or(setup);
                slot.color = engine::Color(a[0] + (b[0] - a[0]) * f, a[1] + (b[1] - a[1]) * f,
                                           a[2] + (b[2] - a[2]) * f, a[3] + (b[3] - a[3]) * f);
            }
        }
    }
}

}  // namespace sdk

#pragma once
// One animation played on a track of an AnimationState: made by SetAnimation or AddAnimation, held by
// std::shared_ptr (a handle kept after the entry ended stays safe to read). Its events:
//   OnStart     it becomes the track's current entry
//   OnEvent     a user event key of its animation is passed
//   OnComplete  its animation reaches its end: once when not looping, at the end of every loop when looping
//   OnEnd       it is no longer applied: replaced (after the mix), cleared, or its track's data changed
// Handlers are lang::Delegate and can be removed by identity, also from inside a handler. Events run after
// the call that caused them has finished its work (Update, SetAnimation, ClearTracks...), entry handlers
// before the state's. Main thread.

#include <memory>

#include "platform/lang/Event.h"
#include "platform/sdk/skeletal/Animation.h"

namespace sdk {

class AnimationState;

class TrackEntry {
  public:
    const Animation& GetAnimation() const { return *animation_; }
    int TrackIndex() const { return track_; }

    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    /// Seconds left before it starts (queued on an empty track with a delay).
    float Delay() const { return static_cast<float>(delay_); }

    /// Seconds it has played (scaled by its time scale), looping or not. Setting it moves the pose there
    /// (scrubbing) without raising the events or completions in between.
    float TrackTime() const { return static_cast<float>(trackTime_); }
    void SetTrackTime(float seconds);
    /// Where in its animation it is: the track time wrapped into the duration when looping, else held at
    /// the end.
    float AnimationTime() const;
    /// True once a non-looping entry has reached its end (a looping one: once it has looped).
    bool IsComplete() const { return completions_ > 0; }

    /// Multiplies the time it advances by (1 unless set; 0 holds it).
    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale; }
    /// Seconds over which it blends in from the entry before it (from the data's mix times unless set).
    float MixDuration() const { return mixDuration_; }
    void SetMixDuration(float seconds) { mixDuration_ = seconds > 0.0f ? seconds : 0.0f; }
    /// 0..1 while blending in; 1 after.
    float MixFraction() const;

    /// The entry queued to follow it, or null.
    const std::shared_ptr<TrackEntry>& Next() const { return next_; }

    lang::Event<TrackEntry&>& OnStart() { return start_; }
    lang::Event<TrackEntry&, const SkeletonEvent&>& OnEvent() { return event_; }
    lang::Event<TrackEntry&>& OnComplete() { return complete_; }
    lang::Event<TrackEntry&>& OnEnd() { return end_; }

    TrackEntry(const Animation& animation, int track, bool loop);

  private:
    friend class AnimationState;

    const Animation* animation_;
    int track_;
    bool loop_;
    double delay_ = 0.0;
    double trackTime_ = 0.0;
    bool fresh_ = true;  ///< events at the very start not raised yet
    int completions_ = 0;
    float timeScale_ = 1.0f;
    float mixDuration_ = 0.0f;
    double mixTime_ = 0.0;
    double followAt_ = 0.0;  ///< track time at which `next_` takes over
    bool started_ = false;
    bool ended_ = false;
    std::shared_ptr<TrackEntry> mixingFrom_;
    std::shared_ptr<TrackEntry> next_;
    lang::Event<TrackEntry&> start_;
    lang::Event<TrackEntry&, const SkeletonEvent&> event_;
    lang::Event<TrackEntry&> complete_;
    lang::Event<TrackEntry&> end_;
};

}  // namespace sdk

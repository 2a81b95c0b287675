#pragma once
// Plays animations of a SkeletonData on numbered tracks and poses a Skeleton with them. Each track has a
// current entry and a queue of entries to follow. Higher tracks are applied over lower ones: a property one
// keys replaces the lower track's value.
//
//   SetAnimation  plays at once on the track, dropping its queue; the entry playing before blends out
//                 over the new entry's mix duration (then gets OnEnd)
//   AddAnimation  queues after the track's last entry: it starts `delay` seconds after that one completes
//                 (a looping one: at the end of the loop in progress by then); on an empty track it starts
//                 after `delay`
//   ClearTrack(s) stops; queued entries are dropped without events
//
// Apply sets every property the playing entries key; a property that was keyed but no longer is (its entry
// ended) returns to its setup value. While blending, properties keyed by only one side blend with the
// setup value. Events: see TrackEntry.h; the state's own events are raised for every entry, after the
// entry's. Main thread.

#include <memory>
#include <set>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/lang/Event.h"
#include "platform/sdk/skeletal/SkeletonData.h"
#include "platform/sdk/skeletal/TrackEntry.h"

namespace sdk {

class Skeleton;

class AnimationState {
  public:
    explicit AnimationState(std::shared_ptr<const SkeletonData> data = nullptr);
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    /// Null until set.
    const std::shared_ptr<const SkeletonData>& Data() const { return data_; }
    /// Clears every track (OnEnd for the playing entries) and takes the new data.
    void SetData(std::shared_ptr<const SkeletonData> data);

    /// Throws ArgumentException ("Animation not found: <name>") when the data has no such animation, and
    /// InvalidOperationException without data; a negative track throws ArgumentOutOfRangeException.
    std::shared_ptr<TrackEntry> SetAnimation(int track, std::string_view name, bool loop);
    std::shared_ptr<TrackEntry> AddAnimation(int track, std::string_view name, bool loop, float delay);
    void ClearTrack(int track);
    void ClearTracks();
    /// The track's current entry (playing, or waiting for its delay), or null.
    std::shared_ptr<TrackEntry> GetCurrent(int track) const;
    int TrackCount() const { return static_cast<int>(tracks_.size()); }

    /// Multiplies every entry's advance (1 unless set).
    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale; }

    /// Moves every track on by `seconds`, starting queued entries when due; raises the events passed.
    void Update(float seconds);
    /// Poses the skeleton's bones and slots (its world transforms are left to UpdateWorldTransform).
    void Apply(Skeleton& skeleton);

    lang::Event<TrackEntry&>& OnStart() { return start_; }
    lang::Event<TrackEntry&, const SkeletonEvent&>& OnEvent() { return event_; }
    lang::Event<TrackEntry&>& OnComplete() { return complete_; }
    lang::Event<TrackEntry&>& OnEnd() { return end_; }

  private:
    enum class Kind { Start, Event, Complete, End };
    struct Pending {
        Kind kind;
        std::shared_ptr<TrackEntry> entry;
        SkeletonEvent event;
    };
    /// A keyed property: (kind 0 bone rotate, 1 translate, 2 scale, 3 slot attachment, 4 slot colour; index).
    using Property = std::pair<int, int>;

    const Animation& Find(std::string_view name, const char* caller) const;
    std::shared_ptr<TrackEntry>& Track(int track);
    void Queue(Kind kind, const std::shared_ptr<TrackEntry>& entry, SkeletonEvent event = {});
    void Drain();
    void End(const std::shared_ptr<TrackEntry>& entry);
    void BeginEntry(const std::shared_ptr<TrackEntry>& entry);
    void RaisePassed(TrackEntry& entry, const std::shared_ptr<TrackEntry>& handle, double from, double to);
    double CompletionAfter(const TrackEntry& entry, double trackTime) const;
    void UpdateTrack(std::shared_ptr<TrackEntry>& slot, double delta);

    std::shared_ptr<const SkeletonData> data_;
    std::vector<std::shared_ptr<TrackEntry>> tracks_;
    float timeScale_ = 1.0f;
    std::vector<Pending> pending_;
    bool draining_ = false;
    std::set<Property> keyed_;  ///< what the last Apply set
    lang::Event<TrackEntry&> start_;
    lang::Event<TrackEntry&, const SkeletonEvent&> event_;
    lang::Event<TrackEntry&> complete_;
    lang::Event<TrackEntry&> end_;
};

}  // namespace sdk

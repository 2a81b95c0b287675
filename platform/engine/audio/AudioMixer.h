#pragma once
// A mixer: a tree of output groups under "Master", volume parameters exposed by name, and snapshots.
// Described in JSON (assets/<path>.json):
//     { "groups": { "name": "Master", "volume": 0,
//                   "children": [ { "name": "Sounds" }, { "name": "Music", "volume": -3 } ] },
//       "exposed": { "SoundsVolume": "Sounds", "MusicVolume": "Music" },
//       "snapshots": [ { "name": "Normal" }, { "name": "Muffled", "volumes": { "Sounds": -12, "Music": -20 }
//       } ] }
// Volumes are in dB (-80 is silence, 20 the most); a group without "volume" starts at 0 dB. Group names are
// unique. "exposed" maps a parameter name to the group whose volume it sets. The first snapshot is the one
// the mixer starts in; at least one is needed.
//
// Volume in effect for a group: an exposed parameter set with SetFloat wins over the snapshots until
// ClearFloat; otherwise the snapshots decide, ramping during a transition. Main thread.
//
// As an asset, Resources::Load<AudioMixer>(path) reads <path>.json naming its type ("$type":
// "Engine.AudioMixer") and templates name mixers by resource path (AudioSystem::RegisterTypes plugs the
// loader in).

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/audio/AudioMixerGroup.h"
#include "platform/engine/audio/AudioMixerSnapshot.h"
#include "platform/engine/resources/Asset.h"
#include "platform/lang/Type.h"

namespace engine {

class AudioMixer : public Asset, public std::enable_shared_from_this<AudioMixer> {
  public:
    static constexpr float kSilenceDb = -80.0f;
    static constexpr float kMaxDb = 20.0f;

    /// Reads assets/<path>.json under the running engine's assets folder ("assets" without one). Null, with
    /// the cause logged, when it is missing or damaged.
    static std::shared_ptr<AudioMixer> Load(std::string_view path);
    /// Builds a mixer from its JSON description. Null with `error` set on bad input.
    static std::shared_ptr<AudioMixer> Parse(std::string_view json, std::string name, std::string& error);

    std::shared_ptr<AudioMixerGroup> MasterGroup() { return Share(groups_.front().get()); }
    /// A group by name or by path ("Sounds", "Master/Sounds"); null when there is none.
    std::shared_ptr<AudioMixerGroup> FindGroup(std::string_view nameOrPath);
    /// Every group, the master first, parents before children.
    std::vector<std::shared_ptr<AudioMixerGroup>> Groups();
    /// Null when there is none.
    std::shared_ptr<AudioMixerSnapshot> FindSnapshot(std::string_view name);

    /// Sets an exposed parameter, in dB (clamped into -80..20). False when no parameter has that name.
    bool SetFloat(std::string_view parameter, float valueDb);
    /// The value of an exposed parameter in effect now (set, or where the snapshots have it). False when no
    /// parameter has that name.
    bool GetFloat(std::string_view parameter, float& valueDb) const;
    /// Gives the group back to the snapshots. False when no parameter has that name.
    bool ClearFloat(std::string_view parameter);

    /// The snapshot of the last transition (the first one until then).
    const AudioMixerSnapshot& CurrentSnapshot() const { return *snapshots_[current_]; }
    /// True while a transition ramps.
    bool IsTransitioning() const { return transitionLeft_ > 0.0f; }

    explicit AudioMixer(std::string name);

  private:
    friend class AudioMixerSnapshot;
    friend class AudioSystem;

    std::shared_ptr<AudioMixerGroup> Share(AudioMixerGroup* group) {
        return std::shared_ptr<AudioMixerGroup>(shared_from_this(), group);
    }
    AudioMixerGroup* Group(std::string_view nameOrPath) const;
    void StartTransition(const AudioMixerSnapshot& snapshot, float seconds);
    /// Moves a running transition on by `seconds`; the audio system calls it every frame.
    void Advance(float seconds);

    std::vector<std::unique_ptr<AudioMixerGroup>> groups_;          ///< master first, parents before children
    std::map<std::string, float, std::less<>> defaultDb_;           ///< each group's start volume
    std::map<std::string, AudioMixerGroup*, std::less<>> exposed_;  ///< parameter -> group
    std::vector<std::shared_ptr<AudioMixerSnapshot>> snapshots_;
    size_t current_ = 0;
    float transitionTime_ = 0.0f;
    float transitionLeft_ = 0.0f;
    int transitionFrame_ = -1;  ///< a transition started inside a frame first advances in the next one
};

/// "Engine.AudioMixer", an asset.
void DescribeType(lang::TypeBuilder<AudioMixer>& t);

}  // namespace engine

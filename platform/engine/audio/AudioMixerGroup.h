#pragma once
// One output group of an AudioMixer: sources route to it, its volume (in dB) applies to everything routed
// to it and to its child groups. Its volume comes from the mixer's snapshots, or from an exposed parameter
// while that is set (AudioMixer::SetFloat). A shared_ptr to a group keeps its mixer alive.

#include <memory>
#include <string>
#include <vector>

#include "platform/lang/Type.h"

namespace engine {

class AudioMixer;

class AudioMixerGroup {
  public:
    const std::string& Name() const { return name_; }
    /// "Master/Sounds": the names from the master group down.
    const std::string& Path() const { return path_; }
    AudioMixer& Mixer() const { return *mixer_; }
    /// Null for the master group.
    AudioMixerGroup* Parent() const { return parent_; }
    const std::vector<AudioMixerGroup*>& Children() const { return children_; }

    /// The volume in effect now, in dB: the exposed parameter's value while it is set, else the snapshots'.
    float VolumeDb() const;
    /// Linear gain of this group times its ancestors'; 0 at or below the silence level (-80 dB).
    float Gain() const;

    AudioMixerGroup(AudioMixer& mixer, AudioMixerGroup* parent, std::string name, float volumeDb);

  private:
    friend class AudioMixer;

    AudioMixer* mixer_;
    AudioMixerGroup* parent_;
    std::vector<AudioMixerGroup*> children_;
    std::string name_;
    std::string path_;
    float snapshotDb_;         ///< where the snapshots put it now
    bool overridden_ = false;  ///< an exposed parameter is set
    float overrideDb_ = 0.0f;
    float rampFromDb_ = 0.0f;  ///< a running transition: from, to
    float rampToDb_ = 0.0f;
};

void DescribeType(lang::TypeBuilder<AudioMixerGroup>& t);

}  // namespace engine

#pragma once
// A named set of group volumes of an AudioMixer. Moving to a snapshot ramps every group from its volume
// now to the snapshot's, linearly in dB, over the transition's time (real time, unaffected by time scale).
// Groups the snapshot does not list move to their default volume. A shared_ptr to a snapshot keeps its
// mixer alive.

#include <map>
#include <memory>
#include <string>

#include "platform/lang/Type.h"

namespace engine {

class AudioMixer;

class AudioMixerSnapshot {
  public:
    const std::string& Name() const { return name_; }
    AudioMixer& Mixer() const { return *mixer_; }
    /// The group volumes it holds, by group name, in dB.
    const std::map<std::string, float>& Volumes() const { return volumes_; }

    /// Ramps the mixer to this snapshot over `seconds` (0 or less: at once). Replaces a running transition,
    /// starting from where that one had got to. Needs a running engine to advance (the audio system does it);
    /// throws InvalidOperationException without one.
    void TransitionTo(float seconds);

    AudioMixerSnapshot(AudioMixer& mixer, std::string name, std::map<std::string, float> volumes);

  private:
    AudioMixer* mixer_;
    std::string name_;
    std::map<std::string, float> volumes_;
};

void DescribeType(lang::TypeBuilder<AudioMixerSnapshot>& t);

}  // namespace engine

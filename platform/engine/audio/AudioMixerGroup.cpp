/*
 * Turns a group's volume in dB into a linear factor, multiplied along the parent chain up to the
 * master.
 */
#include "platform/engine/audio/AudioMixerGroup.h"

#include <cmath>

#include "platform/engine/audio/AudioMixer.h"

namespace engine {

// path_ is built from name_ because the parameter has been moved from by then, so name_ must stay
// declared before path_.
AudioMixerGroup::AudioMixerGroup(AudioMixer& mixer, AudioMixerGroup* parent, std::string name, float volumeDb)
    : mixer_(&mixer),
      parent_(parent),
      name_(std::move(name)),
      path_(parent ? parent->path_ + "/" + name_ : name_),
      snapshotDb_(volumeDb),
      rampFromDb_(volumeDb),
      rampToDb_(volumeDb) {}

float AudioMixerGroup::VolumeDb() const {
    return overridden_ ? overrideDb_ : snapshotDb_;
}

float AudioMixerGroup::Gain() const {
    float gain = 1.0f;
    for (const AudioMixerGroup* g = this; g; g = g->parent_) {
        float db = g->VolumeDb();
        // Without this, -80 dB would still let through a factor of 0.0001.
        if (db <= AudioMixer::kSilenceDb) return 0.0f;
        gain *= std::pow(10.0f, db / 20.0f);
    }
    return gain;
}

void DescribeType(lang::TypeBuilder<AudioMixerGroup>& t) {
    t.Named("Engine.AudioMixerGroup");
}

}  // namespace engine

/*
 * Holds a snapshot's volumes and leaves the move to them to the mixer, after enlisting it with the
 * audio system.
 */
#include "platform/engine/audio/AudioMixerSnapshot.h"

#include "platform/engine/audio/AudioMixer.h"
#include "platform/engine/audio/AudioSystem.h"

namespace engine {

AudioMixerSnapshot::AudioMixerSnapshot(AudioMixer& mixer, std::string name,
                                       std::map<std::string, float> volumes)
    : mixer_(&mixer), name_(std::move(name)), volumes_(std::move(volumes)) {}

void AudioMixerSnapshot::TransitionTo(float seconds) {
    // Require comes first so that without an engine it throws before the mixer is touched. Follow
    // makes Tick advance the mixer.
    AudioSystem::Require("AudioMixerSnapshot::TransitionTo").Follow(mixer_->shared_from_this());
    mixer_->StartTransition(*this, seconds);
}

void DescribeType(lang::TypeBuilder<AudioMixerSnapshot>& t) {
    t.Named("Engine.AudioMixerSnapshot");
}

}  // namespace engine

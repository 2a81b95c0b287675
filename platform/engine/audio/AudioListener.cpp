/*
 * Forwards the static pause and volume switches to the audio system, which is looked up at every
 * call, so no state is kept here.
 */
#include "platform/engine/audio/AudioListener.h"

#include "platform/engine/audio/AudioSystem.h"

namespace engine {

bool AudioListener::Pause() {
    return AudioSystem::Require("AudioListener::Pause").ListenerPaused();
}

void AudioListener::SetPause(bool paused) {
    AudioSystem::Require("AudioListener::SetPause").SetListenerPaused(paused);
}

float AudioListener::Volume() {
    return AudioSystem::Require("AudioListener::Volume").ListenerVolume();
}

void AudioListener::SetVolume(float volume) {
    // The value is passed on as given; clamping is not done at this level.
    AudioSystem::Require("AudioListener::SetVolume").SetListenerVolume(volume);
}

void DescribeType(lang::TypeBuilder<AudioListener>& t) {
    t.Named("Engine.AudioListener").Base<Behaviour>();
}

}  // namespace engine

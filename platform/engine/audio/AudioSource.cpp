/*
 * Turns a source's calls into voices held by AudioSystem; the source itself keeps no playback
 * state. Calls that start a sound use Require, which needs a running audio system, while stopping,
 * pausing and queries use Find and do nothing, or give false or 0, without one.
 */
#include "platform/engine/audio/AudioSource.h"

#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/AudioMixerGroup.h"
#include "platform/engine/audio/AudioSystem.h"
#include "platform/lang/Log.h"

namespace engine {

void AudioSource::Play() {
    PlayDelayed(0.0f);
}

void AudioSource::PlayDelayed(float delay) {
    if (!IsActiveAndEnabled()) {
        lang::Log::Warning("audio", "Can not play a disabled audio source ('" + Name() + "').");
        return;
    }
    AudioSystem& audio = AudioSystem::Require("AudioSource::Play");
    // Only the main voice is replaced; one-shots go on, and those that Pause held are released by
    // the next line. Stopping comes first so the old clip is not resumed just to be stopped.
    audio.StopVoices(*this, true);
    audio.PauseVoices(*this, false);
    // With a null clip the previous playback has still been ended above.
    if (clip) audio.Start(*this, clip, false, 1.0f, delay);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
    if (!oneShot) {
        lang::Log::Warning("audio", "PlayOneShot was called with no clip ('" + Name() + "').");
        return;
    }
    if (!IsActiveAndEnabled()) {
        lang::Log::Warning("audio", "Can not play a disabled audio source ('" + Name() + "').");
        return;
    }
    // Leaves existing voices alone, unlike Play: a paused clip stays paused.
    AudioSystem::Require("AudioSource::PlayOneShot").Start(*this, oneShot, true, volumeScale, 0.0f);
}

void AudioSource::Stop() {
    if (AudioSystem* audio = AudioSystem::Find()) audio->StopVoices(*this, false);
}

void AudioSource::Pause() {
    if (AudioSystem* audio = AudioSystem::Find()) audio->PauseVoices(*this, true);
}

void AudioSource::UnPause() {
    if (AudioSystem* audio = AudioSystem::Find()) audio->PauseVoices(*this, false);
}

bool AudioSource::IsPlaying() const {
    const AudioSystem* audio = AudioSystem::Find();
    return audio && audio->IsSounding(*this);
}

float AudioSource::Time() const {
    const AudioSystem* audio = AudioSystem::Find();
    return audio ? audio->MainPosition(*this) : 0.0f;
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void DescribeType(lang::TypeBuilder<AudioSource>& t) {
    t.Named("Engine.AudioSource")
        .Base<Behaviour>()
        .Field("clip", &AudioSource::clip)
        .Field("outputAudioMixerGroup", &AudioSource::outputAudioMixerGroup)
        .Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch)
        .Field("loop", &AudioSource::loop)
        .Field("mute", &AudioSource::mute)
        .Field("playOnAwake", &AudioSource::playOnAwake);
}

}  // namespace engine

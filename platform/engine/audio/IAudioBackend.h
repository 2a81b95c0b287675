#pragma once
// What the audio system asks of a sound device. The audio system decides what plays, when it ends, and
// at what gain; a backend only mirrors that on a device (sdl/SdlAudioBackend) or nowhere
// (null/NullAudioBackend). Voices are named by ids the audio system hands out. Main thread.

#include <cstdint>

namespace engine {

class AudioClip;

class IAudioBackend {
  public:
    virtual ~IAudioBackend() = default;

    /// For logs: "SDL_mixer", "null", ...
    virtual const char* Name() const = 0;
    /// Starts `clip` from its beginning. `gain` is linear (1 is full level; more amplifies where the device
    /// can); `pitch` scales speed and pitch together.
    virtual void StartVoice(uint64_t voice, const AudioClip& clip, bool loop, float gain, float pitch) = 0;
    virtual void SetVoiceGain(uint64_t voice, float gain) = 0;
    virtual void SetVoicePaused(uint64_t voice, bool paused) = 0;
    /// Also called for voices that have already run out on the device.
    virtual void StopVoice(uint64_t voice) = 0;
};

}  // namespace engine

#pragma once
// The backend without a sound device: every call does nothing, so the audio system's logic (what plays,
// for how long, at what gain) runs the same as with a device.

#include "platform/engine/audio/IAudioBackend.h"

namespace engine {

class NullAudioBackend final : public IAudioBackend {
  public:
    const char* Name() const override { return "null"; }
    void StartVoice(uint64_t, const AudioClip&, bool, float, float) override {}
    void SetVoiceGain(uint64_t, float) override {}
    void SetVoicePaused(uint64_t, bool) override {}
    void StopVoice(uint64_t) override {}
};

}  // namespace engine

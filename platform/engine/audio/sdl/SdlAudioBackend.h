#pragma once
// The sound device, on SDL_mixer.
//   does:   open the default device (44.1 kHz, 16-bit), decode each clip once into the device's format
//           (WAV and Ogg Vorbis through SDL_mixer; synthesised clips arrive as WAV images), play voices on
//           mixer channels (more are allocated as needed, up to 256), looping, per-voice gain, pause and
//           stop; pitch by resampling a copy of the decoded clip (kept per clip and pitch step of 0.01)
//   leaves out: gains above 1 (the device's channel volume tops out at full level), starting part-way into a
//           clip, 3D placement
// A clip that cannot be decoded is logged once and its voices stay silent. Decoded copies are kept until
// the device closes.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/engine/audio/IAudioBackend.h"

struct Mix_Chunk;

namespace engine {

class SdlAudioBackend final : public IAudioBackend {
  public:
    /// Opens the device; null with `error` set (SDL's reason) when it cannot.
    static std::unique_ptr<SdlAudioBackend> Open(std::string& error);
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    const char* Name() const override { return "SDL_mixer"; }
    void StartVoice(uint64_t voice, const AudioClip& clip, bool loop, float gain, float pitch) override;
    void SetVoiceGain(uint64_t voice, float gain) override;
    void SetVoicePaused(uint64_t voice, bool paused) override;
    void StopVoice(uint64_t voice) override;

  private:
    static constexpr int kMaxChannels = 256;
    explicit SdlAudioBackend(int channels);
    Mix_Chunk* Decoded(const AudioClip& clip);
    Mix_Chunk* Pitched(const AudioClip& clip, float pitch);
    int FreeChannel();

    int deviceChannels_;
    std::map<uint64_t, Mix_Chunk*> decoded_;                  ///< by clip id
    std::map<std::pair<uint64_t, int>, Mix_Chunk*> pitched_;  ///< by clip id and pitch in hundredths
    std::set<uint64_t> undecodable_;                          ///< clips already reported
    std::unordered_map<uint64_t, int> voiceChannels_;
    std::vector<bool> channelBusy_;
    bool reportedFull_ = false;
};

}  // namespace engine

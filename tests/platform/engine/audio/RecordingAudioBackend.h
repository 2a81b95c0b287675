#pragma once
// A backend that writes down what the audio system asks of the device, for tests that check what would be
// heard. Install it with AudioBackendRecorder (a base listed before the engine fixture), which outlives the
// engine's shutdown and restores the default backend afterwards.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/AudioSystem.h"
#include "platform/engine/audio/IAudioBackend.h"

namespace enginetest {

struct BackendCall {
    enum Kind { Start, Gain, Pause, Resume, Stop } kind;
    uint64_t voice = 0;
    std::string clip;    ///< Start only
    float value = 0.0f;  ///< gain for Start and Gain, pitch is not recorded
    bool loop = false;   ///< Start only
};

class RecordingAudioBackend final : public engine::IAudioBackend {
  public:
    explicit RecordingAudioBackend(std::vector<BackendCall>& calls) : calls_(calls) {}
    const char* Name() const override { return "recording"; }
    void StartVoice(uint64_t voice, const engine::AudioClip& clip, bool loop, float gain, float) override {
        calls_.push_back({BackendCall::Start, voice, clip.Name(), gain, loop});
    }
    void SetVoiceGain(uint64_t voice, float gain) override {
        calls_.push_back({BackendCall::Gain, voice, {}, gain, false});
    }
    void SetVoicePaused(uint64_t voice, bool paused) override {
        calls_.push_back({paused ? BackendCall::Pause : BackendCall::Resume, voice, {}, 0.0f, false});
    }
    void StopVoice(uint64_t voice) override { calls_.push_back({BackendCall::Stop, voice, {}, 0.0f, false}); }

  private:
    std::vector<BackendCall>& calls_;
};

struct AudioBackendRecorder {
    std::vector<BackendCall> calls;

    AudioBackendRecorder() {
        engine::AudioSystem::SetBackendFactory(
            [this] { return std::make_unique<RecordingAudioBackend>(calls); });
    }
    ~AudioBackendRecorder() { engine::AudioSystem::SetBackendFactory(nullptr); }

    size_t Count(BackendCall::Kind kind, uint64_t voice) const {
        size_t n = 0;
        for (const auto& c : calls)
            if (c.kind == kind && c.voice == voice) ++n;
        return n;
    }
    /// The gain last sent for the voice (at its start or after), or -1.
    float LastGain(uint64_t voice) const {
        float gain = -1.0f;
        for (const auto& c : calls)
            if (c.voice == voice && (c.kind == BackendCall::Start || c.kind == BackendCall::Gain))
                gain = c.value;
        return gain;
    }
};

/// A plain tone clip of `seconds`.
inline std::shared_ptr<engine::AudioClip> ToneClip(const std::string& name, double seconds) {
    std::string error;
    auto clip = engine::AudioClip::Synthesize(
        R"({"duration":)" + std::to_string(seconds) + R"(,"layers":[{"kind":"tone","frequency":440}]})", name,
        error);
    if (!clip) throw std::runtime_error("tone clip: " + error);
    return clip;
}

}  // namespace enginetest

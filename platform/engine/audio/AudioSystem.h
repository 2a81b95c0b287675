#pragma once
// The audio system of the running engine: every voice (a clip sounding on behalf of an AudioSource), the
// listener's pause and volume, and the mixers whose snapshot transitions are ramping. It decides what
// plays, for how long and at what gain, on real (unscaled) time, once per frame in the engine's late-update
// hook; the backend only mirrors that on a device. Made on first use and dropped when the engine shuts
// down (EngineModule).
//
// Backend: SDL_mixer when a sound device opens (SDL's dummy driver counts), else the null backend; the
// fallback is logged once per process. Tests may install their own backend factory.
//
// Timing: a voice started during a frame begins to advance in the next frame; one started between frames
// (tests, start-up) advances by the whole next frame. Main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/core/EngineModule.h"
#include "platform/engine/core/Ref.h"
#include "platform/lang/Event.h"

namespace engine {

class AudioClip;
class AudioMixer;
class AudioSource;
class Engine;
class IAudioBackend;

enum class AudioVoiceState {
    Waiting,  ///< delayed play, not sounding yet
    Playing,
    Paused,  ///< by its source or by the listener's pause
};

/// What one voice is doing, for inspection (debug panels, tests).
struct AudioVoiceInfo {
    uint64_t id = 0;
    const AudioSource* source = nullptr;
    std::string clip;
    bool oneShot = false;
    bool loop = false;
    AudioVoiceState state = AudioVoiceState::Playing;
    /// Seconds into the clip.
    float position = 0.0f;
    /// Linear gain sent to the device: source volume x one-shot scale x mute x group gains x listener volume.
    float gain = 0.0f;
};

class AudioSystem {
  public:
    using BackendFactory = std::function<std::unique_ptr<IAudioBackend>()>;

    /// The running engine's audio system, made on first use; throws InvalidOperationException without one.
    static AudioSystem& Require(const char* caller) { return EngineModule<AudioSystem>::Require(caller); }
    /// Null when none was made or the engine is shutting down.
    static AudioSystem* Find() { return EngineModule<AudioSystem>::Find(); }
    /// How audio systems made from now on get their backend; null restores the default (headless: null;
    /// windowed: SDL_mixer, else null).
    static void SetBackendFactory(BackendFactory factory);
    /// Registers the sound components and assets with the type registry, so data finds them by name, and
    /// (once per process) the Resources loaders of clips (.wav, .ogg, typed .json) and mixers (typed
    /// .json). The engine calls it when it starts; calling again does nothing new.
    static void RegisterTypes();

    explicit AudioSystem(Engine& engine);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    IAudioBackend& Backend() { return *backend_; }
    /// Every voice, oldest first.
    std::vector<AudioVoiceInfo> Voices() const;

    /// The listener's pause: every voice holds where it is (delays too) until resumed.
    bool ListenerPaused() const { return listenerPaused_; }
    void SetListenerPaused(bool paused) { listenerPaused_ = paused; }
    /// Master volume 0..1 (clamped).
    float ListenerVolume() const { return listenerVolume_; }
    void SetListenerVolume(float volume);

    /// Advances the mixer's snapshot transitions every frame while they run. Kept weakly.
    void Follow(const std::shared_ptr<AudioMixer>& mixer);

  private:
    friend class AudioSource;

    struct Voice {
        uint64_t id = 0;
        const AudioSource* owner = nullptr;
        Ref<AudioSource> source;
        std::shared_ptr<AudioClip> clip;
        bool oneShot = false;
        bool loop = false;
        float volumeScale = 1.0f;
        float pitch = 1.0f;
        double delay = 0.0;     ///< seconds left before it sounds
        double position = 0.0;  ///< seconds into the clip
        bool pausedBySource = false;
        bool started = false;  ///< the backend has it
        int bornFrame = 0;
        float sentGain = -1.0f;
        bool sentPaused = false;
    };

    // For AudioSource.
    void Start(AudioSource& source, std::shared_ptr<AudioClip> clip, bool oneShot, float volumeScale,
               float delay);
    /// Stops the source's voices: the main one only, or every one.
    void StopVoices(const AudioSource& source, bool mainOnly);
    void PauseVoices(const AudioSource& source, bool paused);
    bool IsSounding(const AudioSource& source) const;
    /// Seconds into the main clip; 0 when it does not play.
    float MainPosition(const AudioSource& source) const;

    void Tick();
    float GainOf(const Voice& voice, const AudioSource& source) const;
    void Sync(Voice& voice, const AudioSource& source);
    void BeginSound(Voice& voice, const AudioSource& source);

    std::unique_ptr<IAudioBackend> backend_;
    std::vector<Voice> voices_;
    std::vector<std::weak_ptr<AudioMixer>> mixers_;
    uint64_t nextVoice_ = 1;
    bool listenerPaused_ = false;
    float listenerVolume_ = 1.0f;
    lang::Subscription tick_;
};

}  // namespace engine

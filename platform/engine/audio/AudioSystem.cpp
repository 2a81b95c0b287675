/*
 * Keeps the list of voices, the sounds playing or waiting, and makes the backend follow it.
 * Sources add and drop voices; Tick, run on the engine's late update, moves mixer transitions,
 * counts delays and positions and sends changed gains and pauses. The end of a clip is worked out
 * here from elapsed time, not reported by the backend, so the same logic runs with or without a
 * device. The backend knows a voice only once `started` is set, so StopVoice is sent only for such
 * voices.
 */
#include "platform/engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/AudioListener.h"
#include "platform/engine/audio/AudioMixer.h"
#include "platform/engine/audio/AudioMixerGroup.h"
#include "platform/engine/audio/AudioMixerSnapshot.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/audio/IAudioBackend.h"
#include "platform/engine/audio/null/NullAudioBackend.h"
#include "platform/engine/audio/sdl/SdlAudioBackend.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/resources/Resources.h"
#include "platform/engine/time/Time.h"
#include "platform/lang/Log.h"
#include "platform/lang/TypeRegistry.h"

namespace engine {
namespace {

constexpr float kMinPitch = 0.05f;
constexpr float kMaxPitch = 3.0f;

AudioSystem::BackendFactory& Factory() {
    static AudioSystem::BackendFactory factory;
    return factory;
}

std::unique_ptr<IAudioBackend> DefaultBackend() {
    std::string error;
    if (auto sdl = SdlAudioBackend::Open(error)) return sdl;
    // Kept across calls so that the warning appears once per process, however many systems are
    // made.
    static bool reported = false;
    if (!reported) lang::Log::Warning("audio", "No sound device (" + error + "); audio runs without output.");
    reported = true;
    return std::make_unique<NullAudioBackend>();
}

// The Resources loaders: a file the loader cannot use is logged with its path and gives null.
void ReportUnusable(const char* what, const AssetFile& file, const std::string& error) {
    lang::Log::Error("audio", std::string("Cannot load ") + what + " '" + file.resourcePath +
                                  "': " + file.filePath.string() + ": " + error + ".");
}

std::shared_ptr<Asset> LoadEncodedClip(const AssetFile& file) {
    std::string error;
    auto clip = AudioClip::FromEncoded(file.bytes, file.resourcePath, error);
    if (!clip) ReportUnusable("audio clip", file, error);
    return clip;
}

std::shared_ptr<Asset> LoadSynthesizedClip(const AssetFile& file) {
    std::string error;
    auto clip = AudioClip::Synthesize(file.bytes, file.resourcePath, error);
    if (!clip) ReportUnusable("audio clip", file, error);
    return clip;
}

std::shared_ptr<Asset> LoadMixer(const AssetFile& file) {
    std::string error;
    auto mixer = AudioMixer::Parse(file.bytes, file.resourcePath, error);
    if (!mixer) ReportUnusable("audio mixer", file, error);
    return mixer;
}

}  // namespace

void AudioSystem::RegisterTypes() {
    lang::TypeRegistry::Register<AudioSource, AudioListener, AudioClip, AudioMixer, AudioMixerGroup,
                                 AudioMixerSnapshot>();
    static const bool loaders = [] {
        const lang::Type* clip = &lang::TypeOf<AudioClip>();
        Resources::RegisterLoader({"wav", clip, LoadEncodedClip});
        Resources::RegisterLoader({"ogg", clip, LoadEncodedClip});
        // Clips and mixers share the extension; the type passed with each loader tells them apart.
        Resources::RegisterLoader({"json", clip, LoadSynthesizedClip});
        Resources::RegisterLoader({"json", &lang::TypeOf<AudioMixer>(), LoadMixer});
        return true;
    }();
    (void)loaders;
}

// Read only by the constructor, so it affects systems created afterwards. An empty factory brings
// back the default choice.
void AudioSystem::SetBackendFactory(BackendFactory factory) {
    Factory() = std::move(factory);
}

AudioSystem::AudioSystem(Engine& engine) {
    // A set factory wins even in a headless run; if it returns null the choices below still apply.
    backend_ = Factory() ? Factory()() : nullptr;
    // A headless run has no speaker: the same logic, no device (and no decoded copies of the clips).
    if (!backend_ && engine.Settings().headless) backend_ = std::make_unique<NullAudioBackend>();
    if (!backend_) backend_ = DefaultBackend();
    tick_ = engine.OnLateUpdate().Subscribe([this] { Tick(); });
}

AudioSystem::~AudioSystem() {
    for (Voice& v : voices_)
        if (v.started) backend_->StopVoice(v.id);
}

void AudioSystem::SetListenerVolume(float volume) {
    listenerVolume_ = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSystem::Follow(const std::shared_ptr<AudioMixer>& mixer) {
    for (const auto& m : mixers_)
        if (m.lock() == mixer) return;
    mixers_.push_back(mixer);
}

std::vector<AudioVoiceInfo> AudioSystem::Voices() const {
    std::vector<AudioVoiceInfo> out;
    for (const Voice& v : voices_) {
        AudioVoiceInfo info;
        info.id = v.id;
        info.source = v.owner;
        info.clip = v.clip->Name();
        info.oneShot = v.oneShot;
        info.loop = v.loop;
        info.state = v.pausedBySource || listenerPaused_ ? AudioVoiceState::Paused
                     : v.started                         ? AudioVoiceState::Playing
                                                         : AudioVoiceState::Waiting;
        info.position = static_cast<float>(v.position);
        if (const AudioSource* s = v.source.Get()) info.gain = GainOf(v, *s);
        out.push_back(std::move(info));
    }
    return out;
}

void AudioSystem::Start(AudioSource& source, std::shared_ptr<AudioClip> clip, bool oneShot, float volumeScale,
                        float delay) {
    Voice v;
    v.id = nextVoice_++;
    // `owner` serves as an identity to compare and report; the object is reached through `source`,
    // which gives null once it is destroyed.
    v.owner = &source;
    v.source = Ref<AudioSource>(&source);
    v.clip = std::move(clip);
    v.oneShot = oneShot;
    v.loop = !oneShot && source.loop;
    v.volumeScale = std::max(0.0f, volumeScale);
    v.pitch = std::clamp(std::isfinite(source.pitch) ? source.pitch : 1.0f, kMinPitch, kMaxPitch);
    v.delay = std::isfinite(delay) && delay > 0.0f ? delay : 0.0;
    v.bornFrame = Time::FrameCount();
    // Must come before the push_back, since the move carries the started and sent values into the
    // list. With the listener paused the voice is left unstarted and Tick begins it later.
    if (v.delay == 0.0 && !listenerPaused_) BeginSound(v, source);
    voices_.push_back(std::move(v));
}

void AudioSystem::BeginSound(Voice& voice, const AudioSource& source) {
    // Remembers what the backend has been given, so that Sync sends only later changes.
    voice.started = true;
    voice.sentGain = GainOf(voice, source);
    voice.sentPaused = false;
    backend_->StartVoice(voice.id, *voice.clip, voice.loop, voice.sentGain, voice.pitch);
}

void AudioSystem::StopVoices(const AudioSource& source, bool mainOnly) {
    std::erase_if(voices_, [&](Voice& v) {
        if (v.owner != &source || (mainOnly && v.oneShot)) return false;
        if (v.started) backend_->StopVoice(v.id);
        return true;
    });
}

void AudioSystem::PauseVoices(const AudioSource& source, bool paused) {
    for (Voice& v : voices_)
        if (v.owner == &source) {
            // Also set on a voice still waiting, where Sync does nothing; Tick then stops counting
            // down its delay.
            v.pausedBySource = paused;
            Sync(v, source);
        }
}

bool AudioSystem::IsSounding(const AudioSource& source) const {
    if (listenerPaused_) return false;
    return std::any_of(voices_.begin(), voices_.end(),
                       [&](const Voice& v) { return v.owner == &source && !v.pausedBySource; });
}

// PlayDelayed stops the old clip before starting a new one, so the first voice that is not a
// one-shot is the clip's.
float AudioSystem::MainPosition(const AudioSource& source) const {
    for (const Voice& v : voices_)
        if (v.owner == &source && !v.oneShot) return static_cast<float>(v.position);
    return 0.0f;
}

float AudioSystem::GainOf(const Voice& voice, const AudioSource& source) const {
    if (source.mute) return 0.0f;
    // `volume` is capped at 1 but volumeScale is not: 0.5 x 3 x 1 gives 1.5, and a group at -20 dB
    // brings that to 0.15.
    float gain = std::clamp(source.volume, 0.0f, 1.0f) * voice.volumeScale * listenerVolume_;
    if (source.outputAudioMixerGroup) gain *= source.outputAudioMixerGroup->Gain();
    return gain;
}

void AudioSystem::Sync(Voice& voice, const AudioSource& source) {
    if (!voice.started) return;
    const float gain = GainOf(voice, source);
    if (gain != voice.sentGain) {
        voice.sentGain = gain;
        backend_->SetVoiceGain(voice.id, gain);
    }
    const bool paused = voice.pausedBySource || listenerPaused_;
    if (paused != voice.sentPaused) {
        voice.sentPaused = paused;
        backend_->SetVoicePaused(voice.id, paused);
    }
}

void AudioSystem::Tick() {
    const double dt = Time::UnscaledDeltaTime();
    const int frame = Time::FrameCount();

    // Mixers go first so that the gains sent below use this frame's group volumes. One is
    // forgotten when its ramp ends or it is gone; the next TransitionTo enlists it again.
    std::erase_if(mixers_, [&](const std::weak_ptr<AudioMixer>& weak) {
        auto mixer = weak.lock();
        if (!mixer) return true;
        mixer->Advance(static_cast<float>(dt));
        return !mixer->IsTransitioning();
    });

    std::erase_if(voices_, [&](Voice& v) {
        const AudioSource* source = v.source.Get();
        if (!source) {
            if (v.started) backend_->StopVoice(v.id);
            return true;
        }
        const bool paused = v.pausedBySource || listenerPaused_;
        // A voice born in this frame does not advance, because dt covers time before it existed.
        if (!paused && v.bornFrame != frame) {
            if (v.started) {
                v.position += dt * v.pitch;
            } else {
                if (v.delay > 0.0) {
                    // With 0.03 s of delay left, a 0.05 s frame and pitch 2, delay falls to -0.02
                    // and position becomes 0.04 s.
                    v.delay -= dt;
                    if (v.delay > 0.0) return false;
                    // The part of this frame after the delay ran out counts as played.
                    v.position = -v.delay * v.pitch;
                    v.delay = 0.0;
                }
                BeginSound(v, *source);
            }
            const double length = v.clip->Length();
            if (v.position >= length) {
                // The length test makes an empty clip end even when looping, and keeps fmod from
                // dividing by 0.
                if (!v.loop || length <= 0.0) {
                    backend_->StopVoice(v.id);
                    return true;
                }
                // Keeps the overshoot, even over several rounds: 1.7 s in a 0.5 s clip becomes 0.2
                // s.
                v.position = std::fmod(v.position, length);
            }
        } else if (!paused && !v.started && v.delay == 0.0) {
            // Reached when the voice was added under a paused listener that was resumed in the
            // same frame; it sounds now, but its position waits for the next frame.
            BeginSound(v, *source);
        }
        // Runs for paused voices too, so that the pause itself, and volume changes made meanwhile,
        // reach the backend.
        Sync(v, *source);
        return false;
    });
}

}  // namespace engine

#pragma once
// Every sound of the game: four channels (sounds, priority sounds, music, ambient loops) routed to four
// groups of the game's mixer. The same clip is refused on every channel for a short cooldown after it
// started, so a shower of coins or hits does not pile up into distortion. The one-shot channels share one
// source each; music has its own looping source; each ambient loop gets a source of its own until
// StopAmbient. The mixer moves between a normal and a muffled snapshot (behind the level result and the
// offer rewards).
//
// The player's "Sound" and "Music" settings live in the preference store (default on). With sound off the
// sound channels play nothing and their exposed mixer volumes sit at silence; with music off the music is
// paused.
//
// One instance, made on first use under the persistent singleton root; it reads its designer data (mixer,
// groups, snapshots, music) from AudioManagerSettings when it wakes. Main thread.
//
//     AudioManager::Instance()->Play(hitClip, AudioType::Sound, 0.5f);

#include <memory>
#include <string>
#include <vector>

#include "framework/services/SingletonComponent.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/time/Routine.h"
#include "platform/lang/Type.h"

namespace engine {
class AudioClip;
class AudioMixer;
class AudioMixerGroup;
class AudioMixerSnapshot;
class AudioSource;
}  // namespace engine

namespace game {

class AudioManagerSettings;

enum class AudioType {
    Sound = 0,
    PrioritySound = 1,
    Music = 2,
    Ambient = 3,
};

class AudioManager final : public framework::SingletonComponent<AudioManager> {
  public:
    static constexpr const char* SOUND_KEY = "Sound";
    static constexpr const char* MUSIC_KEY = "Music";
    /// Exposed volume parameters of the mixer.
    static constexpr const char* SOUNDS_VOLUME = "SoundsVolume";
    static constexpr const char* PRIORITY_SOUNDS_VOLUME = "PrioritySoundsVolume";
    static constexpr const char* AMBIENT_VOLUME = "AmbientVolume";

    /// Seconds a clip is refused on every channel after it started.
    float minTimeBetweenSameSounds = 0.04f;
    std::shared_ptr<engine::AudioMixer> mixer;
    std::shared_ptr<engine::AudioMixerGroup> soundsGroup;
    std::shared_ptr<engine::AudioMixerGroup> prioritySoundsGroup;
    std::shared_ptr<engine::AudioMixerGroup> musicGroup;
    std::shared_ptr<engine::AudioMixerGroup> ambientGroup;
    std::shared_ptr<engine::AudioMixerSnapshot> normalSnapshot;
    std::shared_ptr<engine::AudioMixerSnapshot> muffleSnapshot;
    /// Seconds of a snapshot transition.
    float timeToReachSnapshot = 0.5f;
    /// What RefreshMusic plays; a scene may swap it and refresh the music.
    std::shared_ptr<engine::AudioClip> musicClip;

    bool IsSoundEnable() const;
    /// Stores "Sound" and refreshes the sound volumes.
    void SetSoundEnable(bool value);
    bool IsMusicEnable() const;
    /// Stores "Music" and refreshes the music.
    void SetMusicEnable(bool value);

    /// Plays `clip` on `type`'s channel at `volume` after `delay` seconds of game time (0: at once). Nothing
    /// for a null clip or one started on any channel within the cooldown; a channel that is switched off
    /// plays nothing but still starts the clip's cooldown.
    void Play(const std::shared_ptr<engine::AudioClip>& clip, AudioType type, float volume = 1.0f,
              float delay = 0.0f);
    /// Ends the first ambient loop of `clip` (its source is destroyed); nothing when none plays it.
    void StopAmbient(const std::shared_ptr<engine::AudioClip>& clip);

    /// The sounds' exposed volumes to 0 dB when sound is on, to silence when it is off.
    void RefreshSound();
    /// With music on, (re)starts `musicClip` from its beginning; otherwise pauses the music.
    void RefreshMusic();
    /// Both refreshes.
    void Initialize();

    /// Ramps the mixer to the muffled snapshot over `timeToReachSnapshot` seconds.
    void MuffleAudio();
    /// Ramps the mixer back to the normal snapshot.
    void NormalizeAudio();
    /// Pauses (true) or resumes every sound of the application.
    void Mute(bool isMute);

    /// Takes the mixer, its groups and snapshots, the music and the timings from designer data.
    void ApplySettings(const AudioManagerSettings& settings);

    /// The running ambient loops, oldest first (destroyed ones left out).
    std::vector<engine::AudioSource*> AmbientSources() const;
    /// Clips within their cooldown.
    const std::vector<std::shared_ptr<engine::AudioClip>>& BlackList() const { return blackList_; }

  protected:
    void OnCreate() override;

  private:
    engine::AudioSource* SourceFor(AudioType type, const std::shared_ptr<engine::AudioClip>& clip);
    engine::AudioSource* SharedSource(engine::Ref<engine::AudioSource>& slot,
                                      const std::shared_ptr<engine::AudioMixerGroup>& group, bool loop);
    engine::AudioSource* NewSource(const std::shared_ptr<engine::AudioMixerGroup>& group, bool loop);
    static void PlayOn(engine::AudioSource* source, const std::shared_ptr<engine::AudioClip>& clip,
                       AudioType type, float volume);
    engine::Routine ReleaseFromBlackList(std::shared_ptr<engine::AudioClip> clip, float seconds);
    static engine::Routine PlayLater(engine::Ref<engine::AudioSource> source,
                                     std::shared_ptr<engine::AudioClip> clip, AudioType type, float volume,
                                     float delay);

    engine::Ref<engine::AudioSource> musicSource_;
    engine::Ref<engine::AudioSource> soundSource_;
    engine::Ref<engine::AudioSource> prioritySoundSource_;
    std::vector<engine::Ref<engine::AudioSource>> ambientSources_;
    std::vector<std::shared_ptr<engine::AudioClip>> blackList_;
};

/// "Game.AudioType" (Sound, PrioritySound, Music, Ambient).
void DescribeType(lang::TypeBuilder<AudioType>& t);
/// "Game.AudioManager".
void DescribeType(lang::TypeBuilder<AudioManager>& t);

}  // namespace game

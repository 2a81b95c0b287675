/*
 * Plays clips through one gate: Play refuses a null or recently started clip, puts the rest on a
 * cooldown list, and lets SourceFor pick or create the source for the channel, which PlayOn then
 * starts at once or PlayLater starts after the delay. The player's switches are read from the
 * preference store each time they are needed, so no copy can go stale. Waking only loads the
 * designer data; the volumes are set and the music started by Initialize or the two refreshes.
 * Without a mixer the groups and snapshots stay null, and the mixer steps do nothing.
 */
#include "game/core/audio/AudioManager.h"

#include <algorithm>

#include "framework/storage/CustomPlayerPrefs.h"
#include "game/core/audio/AudioManagerSettings.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/AudioListener.h"
#include "platform/engine/audio/AudioMixer.h"
#include "platform/engine/audio/AudioMixerGroup.h"
#include "platform/engine/audio/AudioMixerSnapshot.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/resources/Resources.h"
#include "platform/lang/Log.h"

namespace game {

void DescribeType(lang::TypeBuilder<AudioType>& t) {
    t.Named("Game.AudioType")
        .Value("Sound", AudioType::Sound)
        .Value("PrioritySound", AudioType::PrioritySound)
        .Value("Music", AudioType::Music)
        .Value("Ambient", AudioType::Ambient);
}

void DescribeType(lang::TypeBuilder<AudioManager>& t) {
    t.Named("Game.AudioManager").Base<engine::Behaviour>();
}

void DescribeType(lang::TypeBuilder<AudioManagerSettings>& t) {
    // The strings are the keys that the settings asset uses, so changing one here means changing
    // the data as well.
    t.Named("Game.AudioManagerSettings")
        .Base<engine::ScriptableObject>()
        .Field("minTimeBetweenSameSounds", &AudioManagerSettings::minTimeBetweenSameSounds)
        .Field("mixer", &AudioManagerSettings::mixer)
        .Field("soundsGroup", &AudioManagerSettings::soundsGroup)
        .Field("prioritySoundsGroup", &AudioManagerSettings::prioritySoundsGroup)
        .Field("musicGroup", &AudioManagerSettings::musicGroup)
        .Field("ambientGroup", &AudioManagerSettings::ambientGroup)
        .Field("normalSnapshot", &AudioManagerSettings::normalSnapshot)
        .Field("muffleSnapshot", &AudioManagerSettings::muffleSnapshot)
        .Field("timeToReachSnapshot", &AudioManagerSettings::timeToReachSnapshot)
        .Field("musicClip", &AudioManagerSettings::musicClip);
}

// ---- Settings -------------------------------------------------------------------------------------------

void AudioManager::OnCreate() {
    SingletonComponent::OnCreate();
    // A mixer that is already set means the settings were supplied beforehand, so the asset must
    // not overwrite them.
    if (mixer) return;
    if (auto settings = engine::Resources::Load<AudioManagerSettings>(AudioManagerSettings::PATH)) {
        ApplySettings(*settings);
    } else {
        lang::Log::Warning("audio", std::string("No audio settings at '") + AudioManagerSettings::PATH +
                                        "': sounds play without the mixer, and there is no music.");
    }
}

void AudioManager::ApplySettings(const AudioManagerSettings& settings) {
    minTimeBetweenSameSounds = settings.minTimeBetweenSameSounds;
    timeToReachSnapshot = settings.timeToReachSnapshot;
    musicClip = settings.musicClip;
    mixer = settings.mixer;
    // Everything taken from the previous mixer is dropped first, so a second call with another
    // mixer, or with none, leaves no group or snapshot of the old one behind. The timings and the
    // music above are taken even when there is no mixer.
    soundsGroup = prioritySoundsGroup = musicGroup = ambientGroup = nullptr;
    normalSnapshot = muffleSnapshot = nullptr;
    if (!mixer) return;
    // A name the mixer does not know gives a warning and a null group; the remaining names are
    // still looked up.
    auto group = [this](const std::string& name) {
        auto found = mixer->FindGroup(name);
        if (!found)
            lang::Log::Warning("audio", "The mixer '" + mixer->Name() + "' has no group '" + name + "'.");
        return found;
    };
    auto snapshot = [this](const std::string& name) {
        auto found = mixer->FindSnapshot(name);
        if (!found)
            lang::Log::Warning("audio", "The mixer '" + mixer->Name() + "' has no snapshot '" + name + "'.");
        return found;
    };
    soundsGroup = group(settings.soundsGroup);
    prioritySoundsGroup = group(settings.prioritySoundsGroup);
    musicGroup = group(settings.musicGroup);
    ambientGroup = group(settings.ambientGroup);
    normalSnapshot = snapshot(settings.normalSnapshot);
    muffleSnapshot = snapshot(settings.muffleSnapshot);
}

// ---- Settings of the player ----------------------------------------------------------------------------

bool AudioManager::IsSoundEnable() const {
    return framework::CustomPlayerPrefs::GetBool(SOUND_KEY, true);
}

// The value must be stored before the refresh, because RefreshSound reads the setting back from
// the store instead of taking it as an argument.
void AudioManager::SetSoundEnable(bool value) {
    framework::CustomPlayerPrefs::SetBool(SOUND_KEY, value, false);
    RefreshSound();
}

bool AudioManager::IsMusicEnable() const {
    return framework::CustomPlayerPrefs::GetBool(MUSIC_KEY, true);
}

void AudioManager::SetMusicEnable(bool value) {
    framework::CustomPlayerPrefs::SetBool(MUSIC_KEY, value, false);
    RefreshMusic();
}

// Works on sounds that are already playing, while SourceFor keeps new ones from starting. Music
// has no volume here, since it is paused rather than silenced.
void AudioManager::RefreshSound() {
    if (!mixer) return;
    const float volume = IsSoundEnable() ? 0.0f : engine::AudioMixer::kSilenceDb;
    mixer->SetFloat(SOUNDS_VOLUME, volume);
    mixer->SetFloat(AMBIENT_VOLUME, volume);
    mixer->SetFloat(PRIORITY_SOUNDS_VOLUME, volume);
}

// Goes through Play, so its rules hold here too: a null musicClip, or one still in its cooldown,
// starts nothing. Pausing needs a music source, and there is none until music has first been
// played.
void AudioManager::RefreshMusic() {
    if (IsMusicEnable())
        Play(musicClip, AudioType::Music, 1.0f, 0.0f);
    else if (engine::AudioSource* music = musicSource_.Get())
        music->Pause();
}

void AudioManager::Initialize() {
    RefreshSound();
    RefreshMusic();
}

// ---- Playing --------------------------------------------------------------------------------------------

void AudioManager::Play(const std::shared_ptr<engine::AudioClip>& clip, AudioType type, float volume,
                        float delay) {
    if (!clip) return;
    if (std::find(blackList_.begin(), blackList_.end(), clip) != blackList_.end()) return;
    // The cooldown runs from this call, not from the moment the clip is heard. With a cooldown of
    // 0.04 s and a delay of 0.5 s, the clip may be requested again after 0.04 s, long before the
    // first request sounds.
    blackList_.push_back(clip);
    StartCoroutine(ReleaseFromBlackList(clip, minTimeBetweenSameSounds));

    // Null here means that the channel is switched off. The setting is checked now and not again
    // after the delay.
    engine::AudioSource* source = SourceFor(type, clip);
    if (!source) return;
    if (engine::Mathf::Approximately(delay, 0.0f))
        PlayOn(source, clip, type, volume);
    else
        StartCoroutine(PlayLater(source, clip, type, volume, delay));
}

// Takes the clip by value, because the coroutine outlives the reference its caller was given. Play
// refuses a listed clip, so a clip has at most one entry and removing the first match is enough.
engine::Routine AudioManager::ReleaseFromBlackList(std::shared_ptr<engine::AudioClip> clip, float seconds) {
    co_await engine::WaitForSeconds{seconds};
    if (auto it = std::find(blackList_.begin(), blackList_.end(), clip); it != blackList_.end())
        blackList_.erase(it);
}

// Holds the source as a Ref and checks it after the wait, since a raw pointer would dangle if the
// source were destroyed meanwhile.
engine::Routine AudioManager::PlayLater(engine::Ref<engine::AudioSource> source,
                                        std::shared_ptr<engine::AudioClip> clip, AudioType type, float volume,
                                        float delay) {
    co_await engine::WaitForSeconds{delay};
    // An ambient loop stopped during the wait has lost its source.
    if (engine::AudioSource* live = source.Get()) PlayOn(live, clip, type, volume);
}

void AudioManager::PlayOn(engine::AudioSource* source, const std::shared_ptr<engine::AudioClip>& clip,
                          AudioType type, float volume) {
    switch (type) {
        case AudioType::Sound:
        // One-shots of different clips share a source, so its clip and volume are left alone and
        // the volume goes with the call.
        case AudioType::PrioritySound:
            source->PlayOneShot(clip, volume);
            break;
        case AudioType::Music:
        // These sources hold one clip at a time: on the shared music source a new clip replaces
        // the current one, while each ambient request arrives with a source of its own.
        case AudioType::Ambient:
            source->clip = clip;
            source->volume = volume;
            source->Play();
            break;
    }
}

engine::AudioSource* AudioManager::SourceFor(AudioType type, const std::shared_ptr<engine::AudioClip>& clip) {
    switch (type) {
        case AudioType::Sound:
            return IsSoundEnable() ? SharedSource(soundSource_, soundsGroup, false) : nullptr;
        case AudioType::PrioritySound:
            return IsSoundEnable() ? SharedSource(prioritySoundSource_, prioritySoundsGroup, false) : nullptr;
        case AudioType::Music:
            return IsMusicEnable() ? SharedSource(musicSource_, musicGroup, true) : nullptr;
        case AudioType::Ambient: {
            if (!IsSoundEnable()) return nullptr;
            engine::AudioSource* source = NewSource(ambientGroup, true);
            // The clip is set before any delay has passed, so StopAmbient can find and end a loop
            // that is still waiting to start.
            source->clip = clip;
            // Entries whose source is gone are dropped before the new one is appended, which keeps
            // the list from growing and leaves it in order of creation.
            std::erase_if(ambientSources_, [](const engine::Ref<engine::AudioSource>& s) { return !s; });
            ambientSources_.emplace_back(source);
            return source;
        }
    }
    return nullptr;
}

// The group and loop flag count only when the source is created. A later call returns the existing
// source with its old routing, and a slot whose source was destroyed gets a new one.
engine::AudioSource* AudioManager::SharedSource(engine::Ref<engine::AudioSource>& slot,
                                                const std::shared_ptr<engine::AudioMixerGroup>& group,
                                                bool loop) {
    if (!slot) slot = NewSource(group, loop);
    return slot.Get();
}

// The source is added to the manager's own object, so it lives as long as the manager unless it is
// destroyed earlier, as StopAmbient does.
engine::AudioSource* AudioManager::NewSource(const std::shared_ptr<engine::AudioMixerGroup>& group,
                                             bool loop) {
    auto* source = GetGameObject()->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    source->loop = loop;
    source->outputAudioMixerGroup = group;
    return source;
}

// Ends one loop per call: a clip started twice as ambient needs two calls, and the older loop goes
// first.
void AudioManager::StopAmbient(const std::shared_ptr<engine::AudioClip>& clip) {
    for (auto it = ambientSources_.begin(); it != ambientSources_.end(); ++it) {
        engine::AudioSource* source = it->Get();
        if (!source || source->clip != clip) continue;
        source->Stop();  // silent now, not at the end of the frame
        engine::Object::Destroy(source);
        ambientSources_.erase(it);
        // Leaving at once is required, because the erase has invalidated the iterator.
        return;
    }
}

std::vector<engine::AudioSource*> AudioManager::AmbientSources() const {
    std::vector<engine::AudioSource*> live;
    for (const auto& source : ambientSources_)
        if (source) live.push_back(source.Get());
    return live;
}

// ---- Mixer ----------------------------------------------------------------------------------------------

void AudioManager::MuffleAudio() {
    if (muffleSnapshot) muffleSnapshot->TransitionTo(timeToReachSnapshot);
}

void AudioManager::NormalizeAudio() {
    if (normalSnapshot) normalSnapshot->TransitionTo(timeToReachSnapshot);
}

// Acts on the listener, not on the mixer or the stored settings, so resuming brings back whatever
// the player's switches allowed before.
void AudioManager::Mute(bool isMute) {
    engine::AudioListener::SetPause(isMute);
}

}  // namespace game

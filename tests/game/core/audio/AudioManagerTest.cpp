/*
 * Runs the audio manager against a small mixer, settings and synthesised clips written by the
 * fixture, and judges it by the voices the audio system reports and by the mixer's group levels.
 * The manager is a singleton that reads its settings when Instance is first called, so the assets
 * have to be written before that. Play is checked on its four channels, together with its
 * cooldown, delay, on and off switches, snapshots and mute. Time moves only when a test steps
 * frames, by default 1/60 s each, so cooldowns and ramps can be checked to the frame. A last test
 * runs the manager with no settings at all.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "framework/storage/CustomPlayerPrefs.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/audio/AudioManagerSettings.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/AudioListener.h"
#include "platform/engine/audio/AudioMixer.h"
#include "platform/engine/audio/AudioMixerGroup.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/audio/AudioSystem.h"
#include "platform/engine/resources/Resources.h"
#include "platform/lang/Log.h"
#include "tests/game/GameFixture.h"

namespace game {
namespace {

using engine::AudioClip;
using engine::AudioSystem;
using engine::AudioVoiceInfo;
using engine::AudioVoiceState;

// Music rests at -6 dB while the other groups rest at 0, so a mix-up between groups shows in the
// gain. Music has no exposed parameter: turning music off is tested through its voice's state,
// turning sound off through the three exposed volumes. The Muffle snapshot lowers Master, which
// every group sits under, and Music once more by itself.
constexpr const char* kMixer = R"({
  "$type": "Engine.AudioMixer",
  "groups": { "name": "Master", "children": [ { "name": "Sounds" }, { "name": "PrioritySounds" },
                                             { "name": "Music", "volume": -6 }, { "name": "Ambient" } ] },
  "exposed": { "SoundsVolume": "Sounds", "PrioritySoundsVolume": "PrioritySounds", "AmbientVolume": "Ambient" },
  "snapshots": [ { "name": "Normal" }, { "name": "Muffle", "volumes": { "Master": -8, "Music": -16 } } ] })";

// The cooldown between equal sounds is left out on purpose of the settings, so the 0.04 s checked
// below is the manager's own default.
constexpr const char* kSettings = R"({
  "$type": "Game.AudioManagerSettings", "mixer": "Test/Mixer", "timeToReachSnapshot": 0.5,
  "musicClip": "Test/Music" })";

std::string Clip(double seconds, int frequency) {
    return R"({ "$type": "Engine.AudioClip", "duration": )" + std::to_string(seconds) +
           R"(, "layers": [ { "kind": "tone", "frequency": )" + std::to_string(frequency) + " } ] }";
}

// The constructor only writes assets and loads clips. The manager comes into being at the first
// call of Audio() inside a test, when its settings and mixer are already there.
class AudioManagerTest : public testing::GameTest {
  protected:
    AudioManagerTest() {
        Assets().Write("Test/Mixer.json", kMixer);
        Assets().Write("Game/Audio/AudioManagerSettings.json", kSettings);
        Assets().Write("Test/Hit.json", Clip(0.2, 600));
        Assets().Write("Test/Coin.json", Clip(0.2, 900));
        Assets().Write("Test/Wind.json", Clip(1.0, 200));
        Assets().Write("Test/Hum.json", Clip(1.0, 110));
        // Four seconds are long enough that the music test, which plays about one second, never
        // meets the loop's wrap.
        Assets().Write("Test/Music.json", Clip(4.0, 300));
        hit = Load("Test/Hit");
        coin = Load("Test/Coin");
        wind = Load("Test/Wind");
        hum = Load("Test/Hum");
    }

    static std::shared_ptr<AudioClip> Load(const char* path) {
        auto clip = engine::Resources::Load<AudioClip>(path);
        EXPECT_NE(clip, nullptr) << path;
        return clip;
    }
    AudioManager& Audio() { return *AudioManager::Instance(); }

    /// Voices of the clip as the audio system sees them now.
    static std::vector<AudioVoiceInfo> VoicesOf(const std::string& clip) {
        // Voices are matched by clip name, so clips that a test wants to tell apart need different
        // names. Paused voices are in the result too, which lets tests read their state.
        std::vector<AudioVoiceInfo> found;
        for (const AudioVoiceInfo& v : AudioSystem::Require("test").Voices())
            if (v.clip == clip) found.push_back(v);
        return found;
    }
    static float GroupDb(const std::string& name) {
        return AudioManager::Instance()->mixer->FindGroup(name)->VolumeDb();
    }

    std::shared_ptr<AudioClip> hit, coin, wind, hum;
};

TEST_F(AudioManagerTest, TakesItsMixerGroupsSnapshotsAndMusicFromTheSettings) {
    AudioManager& audio = Audio();
    ASSERT_NE(audio.mixer, nullptr);
    EXPECT_EQ(audio.soundsGroup->Name(), "Sounds");
    EXPECT_EQ(audio.prioritySoundsGroup->Name(), "PrioritySounds");
    EXPECT_EQ(audio.musicGroup->Name(), "Music");
    EXPECT_EQ(audio.ambientGroup->Name(), "Ambient");
    EXPECT_EQ(audio.normalSnapshot->Name(), "Normal");
    EXPECT_EQ(audio.muffleSnapshot->Name(), "Muffle");
    EXPECT_FLOAT_EQ(audio.timeToReachSnapshot, 0.5f);
    EXPECT_FLOAT_EQ(audio.minTimeBetweenSameSounds, 0.04f);
    EXPECT_EQ(audio.musicClip, Load("Test/Music"));
}

TEST_F(AudioManagerTest, EachChannelPlaysThroughItsGroupAndSource) {
    struct Case {
        AudioType type;
        const char* group;
        bool oneShot;
        bool loop;
    };
    const Case cases[] = {{AudioType::Sound, "Sounds", true, false},
                          {AudioType::PrioritySound, "PrioritySounds", true, false},
                          {AudioType::Music, "Music", false, true},
                          {AudioType::Ambient, "Ambient", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        // Each channel gets a clip of its own. With a shared one the cooldown would refuse every
        // channel after the first, as no time passes between the cases.
        const std::string path = std::string("Test/") + c.group;
        Assets().Write(path + ".json", Clip(0.5, 440));
        std::shared_ptr<AudioClip> clip = Load(path.c_str());
        Audio().Play(clip, c.type, 0.5f);
        std::vector<AudioVoiceInfo> voices = VoicesOf(clip->Name());
        ASSERT_EQ(voices.size(), 1u);
        EXPECT_EQ(voices[0].oneShot, c.oneShot);
        EXPECT_EQ(voices[0].loop, c.loop);
        // The gain is the volume asked for times the group's level: 0.5 for three channels, and
        // for music 0.5 times 10^(-6/20), about 0.25.
        EXPECT_FLOAT_EQ(voices[0].gain,
                        0.5f * (c.type == AudioType::Music ? std::pow(10.0f, -6.0f / 20.0f) : 1.0f));
        ASSERT_NE(voices[0].source, nullptr);
        EXPECT_EQ(voices[0].source->outputAudioMixerGroup->Name(), c.group);
    }
}

TEST_F(AudioManagerTest, TheSameClipPlaysOnceWithinTheCooldownOnAnyChannel) {
    AudioManager& audio = Audio();
    // No time passes between these calls. The first one starts the clip, and the next two are
    // refused although they name other channels, because the cooldown belongs to the clip and not
    // to the channel.
    audio.Play(hit, AudioType::Sound);
    audio.Play(hit, AudioType::PrioritySound);
    audio.Play(hit, AudioType::Ambient);
    audio.Play(coin, AudioType::Sound);  // another clip is not held back
    EXPECT_EQ(VoicesOf(hit->Name()).size(), 1u);
    EXPECT_EQ(VoicesOf(coin->Name()).size(), 1u);

    StepFrame(0.03f);  // still within 0.04 s
    audio.Play(hit, AudioType::PrioritySound);
    EXPECT_EQ(VoicesOf(hit->Name()).size(), 1u);

    // The attempt refused at 0.03 s must not have restarted the cooldown: counted from there only
    // 0.02 s would have gone by, and this play would be refused as well.
    StepFrame(0.02f);  // 0.05 s after the first start
    audio.Play(hit, AudioType::PrioritySound);
    std::vector<AudioVoiceInfo> voices = VoicesOf(hit->Name());
    // Two voices exist because the first, 0.2 s long, is still sounding at 0.05 s.
    ASSERT_EQ(voices.size(), 2u);
    EXPECT_NE(voices[0].source, voices[1].source);  // one on each one-shot source
    // The coin's entry has run out by now and the hit's was renewed by the second start, so the
    // list holds the hit once.
    EXPECT_TRUE(audio.BlackList().size() == 1u && audio.BlackList()[0] == hit);
}

TEST_F(AudioManagerTest, WithSoundOffNothingSoundsButTheClipStillStartsItsCooldown) {
    AudioManager& audio = Audio();
    audio.SetSoundEnable(false);
    // The default passed is true, so the check fails if the setting was never stored.
    EXPECT_FALSE(framework::CustomPlayerPrefs::GetBool(AudioManager::SOUND_KEY, true));
    for (const char* parameter :
         {AudioManager::SOUNDS_VOLUME, AudioManager::PRIORITY_SOUNDS_VOLUME, AudioManager::AMBIENT_VOLUME}) {
        float db = 0.0f;
        ASSERT_TRUE(audio.mixer->GetFloat(parameter, db));
        EXPECT_FLOAT_EQ(db, engine::AudioMixer::kSilenceDb) << parameter;
    }

    // These calls make no voice and no ambient source, but they do put the three clips on
    // cooldown, which the next block depends on.
    audio.Play(hit, AudioType::Sound);
    audio.Play(coin, AudioType::PrioritySound);
    audio.Play(wind, AudioType::Ambient);
    EXPECT_TRUE(AudioSystem::Require("test").Voices().empty());
    EXPECT_TRUE(audio.AmbientSources().empty());

    audio.SetSoundEnable(true);  // back on within the cooldown: the three are still refused
    audio.Play(hit, AudioType::Sound);
    audio.Play(coin, AudioType::PrioritySound);
    audio.Play(wind, AudioType::Ambient);
    EXPECT_TRUE(AudioSystem::Require("test").Voices().empty());
    // The start value is not 0, so reading 0 proves that the mixer filled it in.
    float db = -1.0f;
    ASSERT_TRUE(audio.mixer->GetFloat(AudioManager::SOUNDS_VOLUME, db));
    EXPECT_FLOAT_EQ(db, 0.0f);

    // Three frames are 0.05 s, just over the 0.04 s cooldown.
    StepFrames(3);
    audio.Play(hit, AudioType::Sound);
    EXPECT_EQ(VoicesOf(hit->Name()).size(), 1u);
}

TEST_F(AudioManagerTest, MusicPausesWhenTurnedOffAndStartsFromItsBeginningWhenTurnedOn) {
    AudioManager& audio = Audio();
    audio.Initialize();
    // Sixty frames are about one second, which gives the music a position well away from 0, so
    // that a restart can be told from a resume.
    StepFrames(60);
    const std::string name = audio.musicClip->Name();
    std::vector<AudioVoiceInfo> music = VoicesOf(name);
    ASSERT_EQ(music.size(), 1u);
    EXPECT_EQ(music[0].state, AudioVoiceState::Playing);
    EXPECT_GT(music[0].position, 0.9f);

    audio.SetMusicEnable(false);
    EXPECT_FALSE(framework::CustomPlayerPrefs::GetBool(AudioManager::MUSIC_KEY, true));
    StepFrames(10);
    music = VoicesOf(name);
    // Switching music off keeps the voice and pauses it; it is not removed.
    ASSERT_EQ(music.size(), 1u);
    EXPECT_EQ(music[0].state, AudioVoiceState::Paused);

    audio.SetMusicEnable(true);
    // The voice is read before any frame is stepped, so a restarted clip stands at exactly 0.
    music = VoicesOf(name);
    ASSERT_EQ(music.size(), 1u);
    EXPECT_EQ(music[0].state, AudioVoiceState::Playing);
    EXPECT_FLOAT_EQ(music[0].position, 0.0f);
}

TEST_F(AudioManagerTest, TwoAmbientLoopsRunAtOnceAndStopOneByOne) {
    AudioManager& audio = Audio();
    audio.Play(wind, AudioType::Ambient, 0.8f);
    audio.Play(hum, AudioType::Ambient, 0.4f);
    StepFrames(2);
    ASSERT_EQ(audio.AmbientSources().size(), 2u);
    ASSERT_EQ(VoicesOf(wind->Name()).size(), 1u);
    ASSERT_EQ(VoicesOf(hum->Name()).size(), 1u);
    // Each ambient clip has a source of its own, which is what lets one stop while the other goes
    // on.
    EXPECT_NE(VoicesOf(wind->Name())[0].source, VoicesOf(hum->Name())[0].source);

    audio.StopAmbient(wind);
    EXPECT_TRUE(VoicesOf(wind->Name()).empty());
    ASSERT_EQ(VoicesOf(hum->Name()).size(), 1u);
    StepFrames(70);  // past the end of the one-second clip: it loops
    EXPECT_EQ(VoicesOf(hum->Name()).size(), 1u);
    ASSERT_EQ(audio.AmbientSources().size(), 1u);
    EXPECT_EQ(audio.AmbientSources()[0]->clip, hum);

    audio.StopAmbient(wind);  // no longer running: nothing
    EXPECT_EQ(audio.AmbientSources().size(), 1u);
    audio.StopAmbient(hum);
    // The list of ambient sources is read after a frame has passed since the stop.
    StepFrame();
    EXPECT_TRUE(audio.AmbientSources().empty());
    EXPECT_TRUE(AudioSystem::Require("test").Voices().empty());
}

TEST_F(AudioManagerTest, ADelayedClipSoundsAfterItsDelayOfGameTime) {
    AudioManager& audio = Audio();
    audio.Play(coin, AudioType::Sound, 1.0f, 0.5f);
    StepFrames(25);  // about 0.42 s
    EXPECT_TRUE(VoicesOf(coin->Name()).empty());
    // 35 frames are about 0.58 s: past the 0.5 s delay, but before the 0.2 s clip would end at
    // about 0.7 s, so its voice can still be found.
    StepFrames(10);
    EXPECT_EQ(VoicesOf(coin->Name()).size(), 1u);
}

TEST_F(AudioManagerTest, TheSnapshotsRampTheMixerOverTheTransitionTime) {
    AudioManager& audio = Audio();
    audio.Play(hum, AudioType::Ambient);
    StepFrame();
    const float before = VoicesOf(hum->Name())[0].gain;

    audio.MuffleAudio();
    // The ramp is linear in decibels. Half of the 0.5 s takes Master from 0 to -4 on its way to
    // -8, and Music from -6 to -11 on its way to -16.
    StepFrame(0.25f);  // half way
    EXPECT_NEAR(GroupDb("Master"), -4.0f, 0.01f);
    EXPECT_NEAR(GroupDb("Music"), -11.0f, 0.01f);
    StepFrame(0.25f);
    EXPECT_FLOAT_EQ(GroupDb("Master"), -8.0f);
    EXPECT_FLOAT_EQ(GroupDb("Music"), -16.0f);
    // The levels have arrived, but the voice's gain is read one frame later. Ambient is not named
    // in the snapshot, so only Master's -8 dB reaches the hum, a factor of about 0.4.
    StepFrame();
    EXPECT_NEAR(VoicesOf(hum->Name())[0].gain, before * std::pow(10.0f, -8.0f / 20.0f), 1e-3f);

    audio.NormalizeAudio();
    // Forty frames are about 0.67 s, longer than the ramp back.
    StepFrames(40);
    EXPECT_FLOAT_EQ(GroupDb("Master"), 0.0f);
    EXPECT_FLOAT_EQ(GroupDb("Music"), -6.0f);
}

TEST_F(AudioManagerTest, MutePausesEverythingUntilResumed) {
    AudioManager& audio = Audio();
    audio.Play(hum, AudioType::Ambient);
    audio.Mute(true);
    // The voice's state is read after a frame, both when muting and when resuming.
    StepFrame();
    EXPECT_TRUE(engine::AudioListener::Pause());
    EXPECT_EQ(VoicesOf(hum->Name())[0].state, AudioVoiceState::Paused);
    audio.Mute(false);
    StepFrame();
    EXPECT_EQ(VoicesOf(hum->Name())[0].state, AudioVoiceState::Playing);
}

// Writes no settings, so that the manager has to start without a mixer, groups or music.
class AudioManagerWithoutDataTest : public testing::GameTest {};

TEST_F(AudioManagerWithoutDataTest, SaysSoAndStillPlaysStraightToTheListener) {
    Assets().Write("Test/Hit.json", Clip(0.2, 600));
    // The message is logged while Instance creates the manager, so the capture must come first.
    lang::LogCapture log;
    AudioManager* audio = AudioManager::Instance();
    EXPECT_TRUE(log.Contains("No audio settings at 'Game/Audio/AudioManagerSettings'"));
    audio->Initialize();  // no mixer, no music: nothing to do
    audio->MuffleAudio();
    audio->Play(engine::Resources::Load<AudioClip>("Test/Hit"), AudioType::Sound);
    std::vector<AudioVoiceInfo> voices = AudioSystem::Require("test").Voices();
    ASSERT_EQ(voices.size(), 1u);
    EXPECT_EQ(voices[0].source->outputAudioMixerGroup, nullptr);
}

}  // namespace
}  // namespace game

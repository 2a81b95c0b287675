/*
 * Checks the sounds in the project's own assets, not test data. One pass walks the Sounds folder
 * and measures the samples of each clip; others check that the audio manager finds its mixer parts
 * and music, and that every weapon has its clips. The last plays all clips through the SDL_mixer
 * backend, whose device runs on its own thread, and therefore counts finished channels in an
 * atomic shared with that thread.
 */
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "game/core/audio/AudioManager.h"
#include "game/core/balance/Arsenal.h"
#include "game/core/balance/WeaponConfig.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/AudioMixer.h"
#include "platform/engine/audio/AudioMixerGroup.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/audio/AudioSystem.h"
#include "platform/engine/audio/sdl/SdlAudioBackend.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/resources/Resources.h"
#include "platform/lang/Log.h"
#include "tests/game/GameFixture.h"

namespace game {
namespace {

/// Resource paths of every shipped sound ("Sounds/Figure/Hit1", ...).
std::vector<std::string> ShippedSounds() {
    const std::filesystem::path root = std::filesystem::path(GAME_PROJECT_ASSETS);
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "Sounds")) {
        if (!entry.is_regular_file()) continue;
        const std::string ext = entry.path().extension().string();
        // Other files in the folder are not sounds and are skipped, so they cannot fail the tests.
        if (ext != ".json" && ext != ".wav" && ext != ".ogg") continue;
        // The path is made relative to the assets root, loses its extension and gets forward
        // slashes, which is the form Resources::Load takes.
        std::filesystem::path relative = std::filesystem::relative(entry.path(), root);
        paths.push_back(relative.replace_extension().generic_string());
    }
    // A sound present with two extensions gives the same path twice. Sorting puts the two side by
    // side, which unique needs, as it drops only neighbouring duplicates.
    std::sort(paths.begin(), paths.end());
    paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
    return paths;
}

/// The 16-bit mono samples of a synthesised clip's WAV image.
std::vector<int16_t> Samples(const engine::AudioClip& clip) {
    const std::string& bytes = clip.EncodedBytes();
    // The samples begin after a 44-byte WAV header, two bytes each. The clip must hold at least
    // that header, because the size is unsigned and a smaller one would wrap round to a huge
    // count.
    std::vector<int16_t> samples((bytes.size() - 44) / 2);
    std::memcpy(samples.data(), bytes.data() + 44, samples.size() * 2);
    return samples;
}

// Loops are known by their path alone: music by its folder, the others by the ending of their
// name. A new looping sound named otherwise is measured as a one-shot.
bool IsLoop(const std::string& path) {
    return path.starts_with("Sounds/Music/") || path.ends_with("Loop") || path.ends_with("Passive");
}

class ShippedSoundsTest : public testing::ShippedDataTest {};

/// Channels the device has finished playing (its thread counts them).
std::atomic<int> finished{0};

TEST_F(ShippedSoundsTest, EverySoundIsShortAudibleUnclippedAndItsOwn) {
    const std::vector<std::string> paths = ShippedSounds();
    ASSERT_GE(paths.size(), 30u);
    // Holds the encoded bytes of the clips seen so far; an insert that finds them already there
    // means two paths give the same sound.
    std::set<std::string> images;
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        auto clip = engine::Resources::Load<engine::AudioClip>(path);
        ASSERT_NE(clip, nullptr);
        if (path.starts_with("Sounds/Music/"))
            EXPECT_GE(clip->Length(), 10.0f);
        else
            EXPECT_LE(clip->Length(), IsLoop(path) ? 2.0f : 1.2f);
        const std::vector<int16_t> samples = Samples(*clip);
        int peak = 0;
        // Each sample is widened to int first, since the absolute value of -32768 does not fit
        // into 16 bits.
        for (int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
        // The loudest sample has to lie above 4095, an eighth of full scale, and below 32767,
        // where a wave cut off at the top would sit.
        EXPECT_GT(peak, 32767 / 8) << "too quiet to hear";
        EXPECT_LT(peak, 32767) << "clipped";
        if (!IsLoop(path)) {  // a one-shot ends in silence, with no click
            // The last sample must be within about one hundredth of full scale, or cutting off
            // there would be heard as a click.
            EXPECT_LT(std::abs(static_cast<int>(samples.back())), 327);
        } else {  // a loop joins its end to its beginning without a jump
            EXPECT_LT(std::abs(samples.back() - samples.front()), 32767 / 16);
        }
        EXPECT_TRUE(images.insert(clip->EncodedBytes()).second) << "sounds like another clip";
    }
}

TEST_F(ShippedSoundsTest, TheAudioManagerFindsItsMixerGroupsSnapshotsAndMusic) {
    // The capture starts before Instance, because what the manager misses is logged as it is
    // created.
    lang::LogCapture log;
    AudioManager& audio = *AudioManager::Instance();
    EXPECT_FALSE(log.Contains("has no"));
    EXPECT_FALSE(log.Contains("No audio settings"));
    ASSERT_NE(audio.mixer, nullptr);
    for (auto* group :
         {&audio.soundsGroup, &audio.prioritySoundsGroup, &audio.musicGroup, &audio.ambientGroup})
        EXPECT_NE(*group, nullptr);
    ASSERT_NE(audio.normalSnapshot, nullptr);
    ASSERT_NE(audio.muffleSnapshot, nullptr);
    ASSERT_NE(audio.musicClip, nullptr);
    EXPECT_GE(audio.musicClip->Length(), 10.0f);
    for (const char* parameter :
         {AudioManager::SOUNDS_VOLUME, AudioManager::PRIORITY_SOUNDS_VOLUME, AudioManager::AMBIENT_VOLUME}) {
        float db = 0.0f;
        EXPECT_TRUE(audio.mixer->GetFloat(parameter, db)) << parameter;
    }
    // Muffled, every channel is quieter than normal.
    audio.Initialize();
    audio.MuffleAudio();
    // One second lets the ramp to the muffled levels run before they are read; a longer transition
    // in the shipped settings would need more frames.
    StepFrames(60);
    for (auto* group :
         {&audio.soundsGroup, &audio.prioritySoundsGroup, &audio.musicGroup, &audio.ambientGroup})
        EXPECT_LT((*group)->Gain(), 0.5f) << (*group)->Name();
}

TEST_F(ShippedSoundsTest, EveryWeaponSoundsItsShotsMagazineReloadAndHold) {
    ASSERT_GT(Arsenal::Count(), 0);
    std::set<std::string> shots;
    for (int w = 0; w < Arsenal::Count(); ++w) {
        SCOPED_TRACE(Arsenal::GetWeaponDesc(w));
        const WeaponParameters parameters = Arsenal::GetWeaponParameters(w);
        ASSERT_NE(parameters.ShotClip, nullptr);
        ASSERT_NE(parameters.MagazineClip, nullptr);
        ASSERT_NE(parameters.ReloadClip, nullptr);
        ASSERT_NE(parameters.PassiveClip, nullptr);
        EXPECT_GT(parameters.ShotClipVolume, 0.0f);
        EXPECT_GT(parameters.PassiveClipVolume, 0.0f);
        // The key joins the clip's name and the aim kind. Four entries mean that weapons with the
        // same aim share one shot clip; a second clip for an aim would add a fifth.
        shots.insert(parameters.ShotClip->Name() + "/" + std::to_string(static_cast<int>(parameters.Aim)));
    }
    EXPECT_EQ(shots.size(), 4u);  // one shot sound per aim kind
}

// The window's sound device: SDL_mixer decodes and plays every shipped clip. SDL's dummy driver stands in
// for a speaker where there is none.
TEST_F(ShippedSoundsTest, TheSdlMixerBackendPlaysEveryShippedClip) {
    // The last argument, 0, leaves a driver already set in the environment in place.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // The factory has to be set before Require creates the audio system below.
    engine::AudioSystem::SetBackendFactory([]() -> std::unique_ptr<engine::IAudioBackend> {
        std::string error;
        return engine::SdlAudioBackend::Open(error);
    });
    // The factory and the channel callback are global, so they are taken back when the test ends,
    // whether it passes, skips or leaves early at a failed assertion.
    struct Restore {
        ~Restore() {
            engine::AudioSystem::SetBackendFactory(nullptr);
            Mix_ChannelFinished(nullptr);
        }
    } restore;
    std::string error;
    // This opens the device only as a trial: the backend is a temporary, closed again at the end
    // of the condition, before the audio system opens its own.
    if (!engine::SdlAudioBackend::Open(error)) GTEST_SKIP() << "no SDL audio driver: " << error;

    lang::LogCapture log;
    engine::AudioSystem& audio = engine::AudioSystem::Require("test");
    ASSERT_STREQ(audio.Backend().Name(), "SDL_mixer");
    // The counter outlives a test run, so it is reset before the callback that raises it is
    // installed.
    finished = 0;
    Mix_ChannelFinished([](int) { ++finished; });
    auto* source = engine::GameObject::Create("Speaker")->AddComponent<engine::AudioSource>();
    const std::vector<std::string> paths = ShippedSounds();
    for (const std::string& path : paths)
        source->PlayOneShot(engine::Resources::Load<engine::AudioClip>(path));
    StepFrame();
    // The device runs on its own thread in real time: the shortest clips may have ended already.
    EXPECT_EQ(Mix_Playing(-1) + finished.load(), static_cast<int>(paths.size()));
    EXPECT_FALSE(log.Contains("Cannot decode"));
}

}  // namespace
}  // namespace game

/*
 * Plays clips through audio sources in simulated frames and checks the result from two sides: the
 * voices the audio system lists, and the calls the recording backend received. Starting a sound
 * creates a voice with its own id, and that id ties the two sides together. Voices age only as
 * frames are stepped, so positions and end times follow from counting frames of 0.1 s. Tests read
 * a voice's id while it is still listed, because the recorded calls can be counted by id even
 * after the voice has ended.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "RecordingAudioBackend.h"
#include "platform/engine/audio/AudioListener.h"
#include "platform/engine/audio/AudioMixer.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/audio/AudioSystem.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/testing/EngineFixture.h"
#include "platform/lang/Log.h"

using enginetest::BackendCall;

namespace {

// Clip lengths such as 0.45 s and 0.97 s end between two frames, so rounding in the summed frame
// times cannot shift the frame in which a voice ends.
constexpr float kFrame = 0.1f;

class AudioSourceTest : public ::testing::Test,
                        protected enginetest::AudioBackendRecorder,
                        protected engine::testing::EngineFixture {
  protected:
    // Each call makes a new object, so a loop that calls this repeatedly gets a fresh source with
    // default settings.
    engine::AudioSource* MakeSource(const std::string& name = "Speaker") {
        auto* source = engine::GameObject::Create(name)->AddComponent<engine::AudioSource>();
        return source;
    }
    // Returns a copy, so a list taken before a step or a Play can be compared with one taken after
    // it.
    static std::vector<engine::AudioVoiceInfo> Voices() {
        return engine::AudioSystem::Require("test").Voices();
    }
    // Gives null once the voice has ended. The static list keeps the entry alive after the return,
    // but the next call replaces it, so use the pointer at once and do not hold two.
    static const engine::AudioVoiceInfo* Voice(uint64_t id) {
        static std::vector<engine::AudioVoiceInfo> last;
        last = Voices();
        for (const auto& v : last)
            if (v.id == id) return &v;
        return nullptr;
    }
};

// The first shot starts at 0 s and the second at 0.2 s, both 0.45 s long, so they overlap until
// the first one ends.
TEST_F(AudioSourceTest, TwoOneShotsOverlapAndEachEndsAfterItsOwnLength) {
    auto* source = MakeSource();
    auto hit = enginetest::ToneClip("hit", 0.45);
    source->PlayOneShot(hit);
    StepFrames(2, kFrame);
    source->PlayOneShot(hit);

    auto voices = Voices();
    ASSERT_EQ(voices.size(), 2u);
    // The list is in starting order, which is what lets index 0 stand for the older shot.
    const uint64_t first = voices[0].id, second = voices[1].id;
    EXPECT_NE(first, second);
    EXPECT_TRUE(voices[0].oneShot && voices[1].oneShot);
    EXPECT_EQ(Count(BackendCall::Start, first), 1u);
    EXPECT_EQ(Count(BackendCall::Start, second), 1u);
    EXPECT_EQ(Count(BackendCall::Stop, first), 0u) << "the second one-shot must not cut the first";

    StepFrames(2, kFrame);  // 0.4 s into the first
    EXPECT_EQ(Voices().size(), 2u);
    StepFrame(kFrame);  // 0.5 s: the first has run out, the second is 0.3 s in
    ASSERT_EQ(Voices().size(), 1u);
    EXPECT_EQ(Voices()[0].id, second);
    // A voice that runs out by itself is also stopped on the device, with exactly one call.
    EXPECT_EQ(Count(BackendCall::Stop, first), 1u);
    EXPECT_TRUE(source->IsPlaying());
    // The second shot goes from 0.3 s to 0.5 s, past its 0.45 s, and with it the source has
    // nothing left to play.
    StepFrames(2, kFrame);
    EXPECT_TRUE(Voices().empty());
    EXPECT_FALSE(source->IsPlaying());
}

enum class PauseKind { Listener, Source };

// Runs the same expectations for both ways of pausing, so the listener's pause and the source's
// own must look alike to the voice and the device.
class LoopingAcrossPause : public AudioSourceTest, public ::testing::WithParamInterface<PauseKind> {
  protected:
    // The listener's pause is a static switch that does not name the source; the other branch acts
    // on the given source alone.
    void SetPaused(engine::AudioSource& source, bool paused) {
        if (GetParam() == PauseKind::Listener)
            engine::AudioListener::SetPause(paused);
        else if (paused)
            source.Pause();
        else
            source.UnPause();
    }
};

TEST_P(LoopingAcrossPause, KeepsPlayingFromWhereItWas) {
    auto* source = MakeSource();
    source->clip = enginetest::ToneClip("engine", 0.3);
    source->loop = true;
    source->Play();
    StepFrames(5, kFrame);  // 0.5 s: once round, 0.2 s into the second time
    ASSERT_EQ(Voices().size(), 1u);
    const uint64_t voice = Voices()[0].id;
    EXPECT_NEAR(source->Time(), 0.2f, 1e-4f);

    SetPaused(*source, true);
    // A paused source does not count as playing, although its voice stays in the list.
    EXPECT_FALSE(source->IsPlaying());
    // One second passes while paused. A loop that kept running would be at 0.2 + 1.0 = 1.2 s,
    // exactly four rounds of 0.3 s, and so at a wrap point instead of 0.2.
    StepFrames(10, kFrame);
    EXPECT_EQ(Voice(voice)->state, engine::AudioVoiceState::Paused);
    EXPECT_NEAR(source->Time(), 0.2f, 1e-4f) << "a paused loop must hold its place";
    // The device is told once, not again on each of the ten paused frames.
    EXPECT_EQ(Count(BackendCall::Pause, voice), 1u);

    SetPaused(*source, false);
    StepFrames(5, kFrame);  // 0.2 + 0.5 = 0.7 s: 0.1 s into the third time round
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(Voice(voice)->state, engine::AudioVoiceState::Playing);
    EXPECT_NEAR(source->Time(), 0.1f, 1e-4f);
    EXPECT_EQ(Count(BackendCall::Resume, voice), 1u);
    EXPECT_EQ(Count(BackendCall::Stop, voice), 0u);
    EXPECT_EQ(Count(BackendCall::Start, voice), 1u) << "resuming must not restart the clip";
}

INSTANTIATE_TEST_SUITE_P(Pauses, LoopingAcrossPause,
                         ::testing::Values(PauseKind::Listener, PauseKind::Source), [](const auto& info) {
                             // Gives the two runs readable names; without it GoogleTest would
                             // number them 0 and 1.
                             return info.param == PauseKind::Listener ? "Listener" : "Source";
                         });

TEST_F(AudioSourceTest, DelayedPlaySoundsOnlyOnceTheDelayHasPassed) {
    auto* source = MakeSource();
    source->clip = enginetest::ToneClip("late", 1.0);
    // The voice is listed as soon as the play is scheduled, but the device hears of it only when
    // the delay is over.
    source->PlayDelayed(0.45f);
    ASSERT_EQ(Voices().size(), 1u);
    const uint64_t voice = Voices()[0].id;
    EXPECT_TRUE(source->IsPlaying()) << "a scheduled play counts as playing";
    // At 0.4 s the 0.45 s delay is still running.
    StepFrames(4, kFrame);
    EXPECT_EQ(Voice(voice)->state, engine::AudioVoiceState::Waiting);
    EXPECT_EQ(Count(BackendCall::Start, voice), 0u);
    StepFrame(kFrame);  // 0.5 s: 0.05 s past the delay
    EXPECT_EQ(Voice(voice)->state, engine::AudioVoiceState::Playing);
    EXPECT_EQ(Count(BackendCall::Start, voice), 1u);
    // The time left over from the frame counts towards the clip: 0.5 - 0.45 = 0.05 s. Starting at
    // zero here would make delayed sounds lag by up to a frame.
    EXPECT_NEAR(source->Time(), 0.05f, 1e-4f);
}

TEST_F(AudioSourceTest, PlayRestartsTheClipButLeavesOneShots) {
    auto* source = MakeSource();
    source->clip = enginetest::ToneClip("music", 2.0);
    source->Play();
    source->PlayOneShot(enginetest::ToneClip("click", 1.0));
    StepFrames(3, kFrame);
    const auto before = Voices();
    ASSERT_EQ(before.size(), 2u);
    // Play ends the clip's old voice and adds a new one at the end of the list, so the one-shot
    // moves from index 1 to index 0.
    source->Play();
    const auto after = Voices();
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[0].id, before[1].id) << "the one-shot goes on";
    EXPECT_EQ(after[1].clip, "music");
    EXPECT_NE(after[1].id, before[0].id);
    // The position is that of the clip's new voice; the one-shot, 0.3 s in, does not affect it.
    EXPECT_EQ(source->Time(), 0.0f);
    EXPECT_EQ(Count(BackendCall::Stop, before[0].id), 1u);
}

// Sounds belong to their source: stopping it, switching it off or destroying its object silences them.
TEST_F(AudioSourceTest, EndingTheSourceStopsWhatItPlays) {
    // Each entry is a different way to end a source, and all of them must leave the same result.
    const std::vector<std::pair<const char*, std::function<void(engine::AudioSource&)>>> cases = {
        {"Stop", [](engine::AudioSource& s) { s.Stop(); }},
        {"SetEnabled(false)", [](engine::AudioSource& s) { s.SetEnabled(false); }},
        {"SetActive(false)", [](engine::AudioSource& s) { s.GetGameObject()->SetActive(false); }},
        {"Destroy", [](engine::AudioSource& s) { engine::Object::Destroy(s.GetGameObject()); }},
    };
    for (const auto& [name, end] : cases) {
        SCOPED_TRACE(name);
        // The recorder is shared by all the cases, so without this the stop count would include
        // those of earlier rounds.
        calls.clear();
        auto* source = MakeSource(name);
        source->clip = enginetest::ToneClip("loop", 0.5);
        source->loop = true;
        source->Play();
        source->PlayOneShot(enginetest::ToneClip("shot", 1.0));
        ASSERT_EQ(Voices().size(), 2u);
        end(*source);
        // One frame runs before the checks, so an ending that takes effect during the frame passes
        // as well as an immediate one.
        StepFrame(kFrame);
        EXPECT_TRUE(Voices().empty());
        size_t stops = 0;
        for (const auto& c : calls) stops += c.kind == BackendCall::Stop;
        // One stop for the looping clip and one for the one-shot.
        EXPECT_EQ(stops, 2u);
    }
}

TEST_F(AudioSourceTest, GainFollowsVolumeMuteGroupAndListener) {
    std::string error;
    auto mixer = engine::AudioMixer::Parse(
        R"({"groups":{"name":"Master","children":[{"name":"Sounds","volume":-6}]},"snapshots":[{"name":"Normal"}]})",
        "mix", error);
    ASSERT_TRUE(mixer) << error;
    // About 0.501, the linear gain of -6 dB.
    const float minus6 = std::pow(10.0f, -6.0f / 20.0f);
    struct Case {
        const char* name;
        std::function<void(engine::AudioSource&)> set;
        float gain;
    };
    // The group entry captures the mixer by reference, which holds because the mixer is declared
    // before this list and outlives it.
    const std::vector<Case> cases = {
        {"defaults", [](engine::AudioSource&) {}, 1.0f},
        {"volume 0.5", [](engine::AudioSource& s) { s.volume = 0.5f; }, 0.5f},
        {"volume above 1 is clamped", [](engine::AudioSource& s) { s.volume = 3.0f; }, 1.0f},
        {"mute", [](engine::AudioSource& s) { s.mute = true; }, 0.0f},
        {"group at -6 dB",
         [&](engine::AudioSource& s) { s.outputAudioMixerGroup = mixer->FindGroup("Sounds"); }, minus6},
        {"listener volume 0.25", [](engine::AudioSource&) { engine::AudioListener::SetVolume(0.25f); },
         0.25f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The listener's volume is global, not part of the new source, so it is reset to keep one
        // case from scaling the next.
        engine::AudioListener::SetVolume(1.0f);
        auto* source = MakeSource(c.name);
        source->clip = enginetest::ToneClip("hum", 10.0);
        source->loop = true;
        source->Play();
        ASSERT_EQ(Voices().size(), 1u);
        const uint64_t voice = Voices()[0].id;
        c.set(*source);  // changed while it plays: the next frame carries it to the device
        StepFrame(kFrame);
        EXPECT_NEAR(LastGain(voice), c.gain, 1e-5f);
        // Leaves no voice behind: the next case expects exactly one and takes its id from index 0.
        source->Stop();
    }
}

TEST_F(AudioSourceTest, PitchChangesHowLongAPlaybackLasts) {
    // Playing time is length divided by pitch: 0.97 s lasts 10 frames at pitch 1, 0.485 s lasts 5
    // at pitch 2, and 1.94 s lasts 20 at pitch 0.5. One frame earlier, at 0.9, 0.4 and 1.9 s, the
    // sound must still be going.
    const std::vector<std::pair<float, int>> cases = {{1.0f, 10}, {2.0f, 5}, {0.5f, 20}};
    for (const auto& [pitch, frames] : cases) {
        SCOPED_TRACE(pitch);
        auto* source = MakeSource();
        source->clip = enginetest::ToneClip("zap", 0.97);
        source->pitch = pitch;
        source->Play();
        StepFrames(frames - 1, kFrame);
        EXPECT_TRUE(source->IsPlaying());
        StepFrame(kFrame);
        EXPECT_FALSE(source->IsPlaying());
    }
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysTheClipWhenEnabled) {
    auto* go = engine::GameObject::Create("Ambience");
    // Switching the object off first leaves time to set the clip before the source is enabled;
    // playOnAwake is on by default.
    go->SetActive(false);
    auto* source = go->AddComponent<engine::AudioSource>();
    source->clip = enginetest::ToneClip("wind", 1.0);
    EXPECT_FALSE(source->IsPlaying());
    go->SetActive(true);
    EXPECT_TRUE(source->IsPlaying());
    source->playOnAwake = false;
    // Going inactive silences the wind already playing, so the final check shows whether the
    // second activation started it again.
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, ADisabledSourcePlaysNothingAndSaysSo) {
    lang::LogCapture log;
    auto* source = MakeSource("Off");
    source->clip = enginetest::ToneClip("beep", 1.0);
    source->SetEnabled(false);
    source->Play();
    // Play and PlayOneShot each log the message, which is why two are expected.
    source->PlayOneShot(source->clip);
    EXPECT_TRUE(Voices().empty());
    EXPECT_EQ(log.Count("Can not play a disabled audio source ('Off')."), 2u);
}

// A voice started during a frame must not be aged by the part of the frame that ran before it existed.
TEST_F(AudioSourceTest, ASoundStartedInsideAFrameAgesFromTheNextFrame) {
    auto* source = MakeSource();
    source->clip = enginetest::ToneClip("tick", 0.25);
    // Plays once from inside the frame loop and then clears its pointer, so later updates do not
    // restart the clip and reset its time.
    struct Starter : engine::Behaviour {
        engine::AudioSource* source = nullptr;
        void Update() override {
            if (source) source->Play();
            source = nullptr;
        }
    };
    source->GetGameObject()->AddComponent<Starter>()->source = source;
    StepFrame(kFrame);  // played inside this frame's Update
    EXPECT_EQ(source->Time(), 0.0f);
    // Two further frames bring the clip to 0.2 s. Had the starting frame counted too, it would be
    // at 0.3 s and the 0.25 s clip would already be over.
    StepFrames(2, kFrame);
    EXPECT_NEAR(source->Time(), 0.2f, 1e-4f);
    StepFrame(kFrame);
    EXPECT_FALSE(source->IsPlaying());
}

}  // namespace

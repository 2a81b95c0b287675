/*
 * Parses a small mixer from JSON and checks its group volumes in decibels and the linear gains
 * that come from them. A fixture builds a fresh mixer for each test, and time moves only when a
 * test steps frames, so the ramp values can be worked out by hand. One test follows a gain through
 * an audio source to a recording backend; the others ask the mixer itself. The last two tests
 * cover refused descriptions and loading from an assets folder, where a parse error has to reach
 * the log.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "RecordingAudioBackend.h"
#include "platform/engine/audio/AudioMixer.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/resources/Resources.h"
#include "platform/engine/testing/EngineFixture.h"
#include "platform/lang/Log.h"
#include "tests/platform/engine/AssetsFolder.h"

namespace {

// Groups without a "volume" sit at 0 dB, so in the "Normal" snapshot, which lists no volumes, only
// Stingers is lowered. The text must begin with its opening brace, because the load test splices a
// field in by skipping that one character.
constexpr const char* kMixer = R"({
  "groups": { "name": "Master", "children": [
      { "name": "Sounds" }, { "name": "Music", "children": [ { "name": "Stingers", "volume": -6 } ] } ] },
  "exposed": { "SoundsVolume": "Sounds", "MusicVolume": "Music" },
  "snapshots": [ { "name": "Normal" }, { "name": "Muffled", "volumes": { "Sounds": -20, "Music": -40 } } ]
})";

// The starting value of 1000 is a level no test expects, so a failed read cannot pass for a real
// one.
float Db(const engine::AudioMixer& mixer, const char* parameter) {
    float db = 1000.0f;
    EXPECT_TRUE(mixer.GetFloat(parameter, db)) << parameter;
    return db;
}

// Bases are built in the order listed and destroyed in reverse, so the recording factory is in
// place before the engine fixture starts and is removed only after it has gone.
class AudioMixerTest : public ::testing::Test,
                       protected enginetest::AudioBackendRecorder,
                       protected engine::testing::EngineFixture {
  protected:
    void SetUp() override {
        std::string error;
        mixer = engine::AudioMixer::Parse(kMixer, "Main", error);
        // A fatal failure here makes GoogleTest skip the test body, so the tests can use the mixer
        // without a null check.
        ASSERT_TRUE(mixer) << error;
    }
    std::shared_ptr<engine::AudioMixer> mixer;
};

TEST_F(AudioMixerTest, ASnapshotTransitionRampsEachGroupOverItsTime) {
    mixer->FindSnapshot("Muffled")->TransitionTo(1.0f);
    // The ramp is linear in decibels: over 1 s Sounds covers 20 dB, so 5 dB a frame, and Music 40
    // dB, so 10 dB a frame. The last two entries run past the end of the transition and must hold
    // the target.
    const float sounds[] = {-5.0f, -10.0f, -15.0f, -20.0f, -20.0f, -20.0f};
    const float music[] = {-10.0f, -20.0f, -30.0f, -40.0f, -40.0f, -40.0f};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        StepFrame(0.25f);
        EXPECT_NEAR(Db(*mixer, "SoundsVolume"), sounds[i], 1e-3f);
        EXPECT_NEAR(Db(*mixer, "MusicVolume"), music[i], 1e-3f);
        EXPECT_NEAR(mixer->FindGroup("Stingers")->VolumeDb(), -6.0f, 1e-6f)
            << "not in the snapshot: its default";
    }
    EXPECT_FALSE(mixer->IsTransitioning());
    EXPECT_EQ(mixer->CurrentSnapshot().Name(), "Muffled");

    // Half of the 0.5 s passes in one frame, so Sounds climbs from -20 to -10 and reaches 0 on the
    // next.
    mixer->FindSnapshot("Normal")->TransitionTo(0.5f);
    StepFrame(0.25f);
    EXPECT_NEAR(Db(*mixer, "SoundsVolume"), -10.0f, 1e-3f);
    StepFrame(0.25f);
    EXPECT_NEAR(Db(*mixer, "SoundsVolume"), 0.0f, 1e-3f);
}

// The ramp is heard: a sound routed to the group gets the group's gain, and its parents', every frame.
TEST_F(AudioMixerTest, ASoundInAGroupFollowsTheRamp) {
    auto* source = engine::GameObject::Create("Music")->AddComponent<engine::AudioSource>();
    source->clip = enginetest::ToneClip("theme", 10.0);
    source->outputAudioMixerGroup = mixer->FindGroup("Master/Music/Stingers");
    source->Play();
    // The id is taken while this is the only voice, and at() throws if Play started none.
    const uint64_t voice = engine::AudioSystem::Require("test").Voices().at(0).id;
    mixer->FindSnapshot("Muffled")->TransitionTo(1.0f);
    for (float db : {-10.0f, -20.0f}) {
        StepFrame(0.25f);
        // Decibels add along the path: Master 0, Music -10 and Stingers -6 make -16 dB, a gain of
        // about 0.158. A frame later the sum is -26 dB, about 0.050.
        EXPECT_NEAR(LastGain(voice), std::pow(10.0f, (db - 6.0f) / 20.0f), 1e-5f);
    }
}

TEST_F(AudioMixerTest, AnExposedParameterWinsOverSnapshotsUntilCleared) {
    ASSERT_TRUE(mixer->SetFloat("SoundsVolume", -80.0f));
    // The comparison is exact on purpose: the plain formula would give 10^(-80/20) = 0.0001, not
    // zero.
    EXPECT_EQ(mixer->FindGroup("Sounds")->Gain(), 0.0f) << "-80 dB is silence";
    mixer->FindSnapshot("Muffled")->TransitionTo(0.5f);
    // Three frames make 0.75 s, so the 0.5 s transition has ended and Music has arrived while the
    // overridden Sounds has not moved.
    StepFrames(3, 0.25f);
    EXPECT_EQ(Db(*mixer, "SoundsVolume"), -80.0f);
    EXPECT_NEAR(Db(*mixer, "MusicVolume"), -40.0f, 1e-3f);
    // Clearing takes effect at once, with no frame stepped in between.
    ASSERT_TRUE(mixer->ClearFloat("SoundsVolume"));
    EXPECT_NEAR(Db(*mixer, "SoundsVolume"), -20.0f, 1e-3f) << "back to where the snapshots have it";

    // A value above the range is accepted and clamped, so the call still returns true.
    EXPECT_TRUE(mixer->SetFloat("MusicVolume", 500.0f));
    EXPECT_EQ(Db(*mixer, "MusicVolume"), engine::AudioMixer::kMaxDb);
    float unused = 0.0f;
    // An unknown parameter name is reported by the return value in all three calls.
    EXPECT_FALSE(mixer->SetFloat("Nope", 0.0f));
    EXPECT_FALSE(mixer->GetFloat("Nope", unused));
    EXPECT_FALSE(mixer->ClearFloat("Nope"));
}

// Muffling while a return to normal is half way must start from the half-way volume, not jump.
TEST_F(AudioMixerTest, ANewTransitionStartsFromWhereTheLastOneGotTo) {
    mixer->FindSnapshot("Muffled")->TransitionTo(0.0f);
    EXPECT_NEAR(Db(*mixer, "SoundsVolume"), -20.0f, 1e-6f) << "no time: at once";
    mixer->FindSnapshot("Normal")->TransitionTo(1.0f);
    // Half of the 1 s return has passed: from -20 towards 0 gives -10.
    StepFrames(2, 0.25f);
    EXPECT_NEAR(Db(*mixer, "SoundsVolume"), -10.0f, 1e-3f);
    mixer->FindSnapshot("Muffled")->TransitionTo(1.0f);
    StepFrame(0.25f);
    // A quarter of the way from -10 to -20 is -12.5. Starting from the 0 dB of "Normal" instead
    // would give -5.
    EXPECT_NEAR(Db(*mixer, "SoundsVolume"), -12.5f, 1e-3f);
}

TEST_F(AudioMixerTest, GainsMultiplyDownTheTree) {
    ASSERT_TRUE(mixer->SetFloat("MusicVolume", -6.0f));
    // Music at -6 dB times Stingers at -6 dB is -12 dB, a gain of about 0.251.
    EXPECT_NEAR(mixer->FindGroup("Stingers")->Gain(), std::pow(10.0f, -12.0f / 20.0f), 1e-6f);
    EXPECT_EQ(mixer->FindGroup("Stingers")->Path(), "Master/Music/Stingers");
    // Parent() is compared as a raw pointer, so both sides must refer to the same group object,
    // not to an equal copy.
    EXPECT_EQ(mixer->FindGroup("Stingers")->Parent(), mixer->FindGroup("Music").get());
    EXPECT_EQ(mixer->FindGroup("Nothing"), nullptr);
    EXPECT_EQ(mixer->FindSnapshot("Nothing"), nullptr);
}

TEST(AudioMixerParse, BadDescriptionsAreRefusedWithTheReason) {
    // Each description has a single fault, so the reason beside it is the one the parser should
    // give.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"not json", "not a JSON object"},
        {R"({"snapshots":[{"name":"A"}]})", "'groups' must be an object"},
        {R"({"groups":{"name":"Master","children":[{"name":"Master"}]},"snapshots":[{"name":"A"}]})",
         "group 'Master' is named twice"},
        {R"({"groups":{"children":[]},"snapshots":[{"name":"A"}]})", "every group needs a non-empty 'name'"},
        {R"({"groups":{"name":"Master","volume":"loud"},"snapshots":[{"name":"A"}]})",
         "'volume' must be a number"},
        {R"({"groups":{"name":"Master"},"exposed":{"V":"Sounds"},"snapshots":[{"name":"A"}]})",
         "exposed parameter 'V' names no group"},
        {R"({"groups":{"name":"Master"}})", "'snapshots' must be a non-empty array"},
        {R"({"groups":{"name":"Master"},"snapshots":[{"name":"A","volumes":{"Sounds":-3}}]})",
         "snapshot 'A' names no group 'Sounds'"},
        {R"({"groups":{"name":"Master"},"snapshots":[{"name":"A"},{"name":"A"}]})",
         "snapshot 'A' is named twice"},
    };
    for (const auto& [json, reason] : cases) {
        SCOPED_TRACE(json);
        std::string error;
        EXPECT_EQ(engine::AudioMixer::Parse(json, "bad", error), nullptr);
        // Only the fragment has to occur in the message, so the wording around it may change
        // freely.
        EXPECT_NE(error.find(reason), std::string::npos) << error;
    }
}

class AudioMixerLoadTest : public ::testing::Test,
                           protected engine::test::AssetsFolder,
                           protected engine::testing::EngineFixture {
  protected:
    // The assets folder is the earlier base, so it exists before the engine fixture is built and
    // before the subfolder is made in it.
    AudioMixerLoadTest() : EngineFixture(Settings()) {
        std::filesystem::create_directories(assets / "Audio");
    }
};

TEST_F(AudioMixerLoadTest, ResourcesLoadMixersByPathAndReportDamagedOnes) {
    // Adding 1 to kMixer drops its opening brace, so the remaining text continues the object that
    // "$type" has begun.
    engine::test::WriteFileBytes(assets / "Audio/Main.json",
                                 std::string(R"({"$type": "Engine.AudioMixer", )") + (kMixer + 1));
    engine::test::WriteFileBytes(assets / "Audio/Broken.json",
                                 R"({"$type": "Engine.AudioMixer", "groups": {"name": "Master"}})");
    auto loaded = engine::Resources::Load<engine::AudioMixer>("Audio/Main");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Name(), "Main");
    EXPECT_EQ(loaded->FindGroup("Stingers")->Path(), "Master/Music/Stingers");
    EXPECT_NE(loaded->FindSnapshot("Muffled"), nullptr);
    // A second load of the same path must hand back the same object, not parse another mixer.
    EXPECT_EQ(engine::Resources::Load<engine::AudioMixer>("Audio/Main"), loaded);

    lang::LogCapture log;
    EXPECT_EQ(engine::Resources::Load<engine::AudioMixer>("Audio/Broken"), nullptr);
    // The parser's reason ends up in the log after the asset path and the file path, once for the
    // one failed load.
    EXPECT_EQ(log.Count("Cannot load audio mixer 'Audio/Broken': " + (assets / "Audio/Broken.json").string() +
                        ": 'snapshots' must be a non-empty array."),
              1u);
}

}  // namespace

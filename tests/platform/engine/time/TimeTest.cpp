/*
 * Checks the engine's clocks, the number of fixed steps in a frame, headless runs and the screen
 * settings. TimeTest steps frames of a chosen length and reads Time afterwards, with a counter
 * component recording what happened inside the fixed steps. Time already passed carries over
 * within a test, so expectations either follow on from earlier frames or compare differences. The
 * remaining tests build an engine or fixture themselves, because they depend on its settings or on
 * Run.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/device/Application.h"
#include "platform/engine/device/Screen.h"
#include "platform/engine/testing/EngineFixture.h"
#include "platform/engine/time/Time.h"
#include "platform/lang/Exceptions.h"

namespace {

using engine::Time;

/// Counts fixed steps per frame and remembers what Time said inside them.
struct StepCounter : engine::Behaviour {
    // The last entry counts the frame in progress. FixedUpdate increments it through back(), so
    // the vector must hold an entry before the first step runs; SetUp and Steps provide that 0.
    std::vector<int> perFrame;
    // Negative start values cannot be taken for a real reading, so they show when no fixed step
    // ran.
    float deltaInFixed = -1.0f;
    double timeInFixed = -1.0;
    void FixedUpdate() override {
        ++perFrame.back();
        deltaInFixed = Time::DeltaTime();
        timeInFixed = Time::ScaledTimeAsDouble();
    }
    // Closes the count of this frame by opening the next one. This relies on a frame's fixed steps
    // running before its Update.
    void Update() override { perFrame.push_back(0); }
};

class TimeTest : public ::testing::Test, protected engine::testing::EngineFixture {
  protected:
    StepCounter* counter = nullptr;
    void SetUp() override {
        counter = engine::GameObject::Create("Counter")->AddComponent<StepCounter>();
        counter->perFrame.push_back(0);
    }
    /// Fixed steps taken in each of `frames` frames of dt seconds.
    std::vector<int> Steps(int frames, float dt) {
        // Restarts the counts but not the engine: time left over from earlier calls still counts
        // towards the first step here.
        counter->perFrame = {0};
        StepFrames(frames, dt);
        counter->perFrame.pop_back();  // the open count of the next frame
        std::vector<int> steps = counter->perFrame;
        return steps;
    }
};

TEST_F(TimeTest, FixedStepsFollowTheAccumulatedGameTime) {
    EXPECT_EQ(Steps(4, 0.02f), (std::vector<int>{1, 1, 1, 1}));
    // 0.05 s holds two steps of 0.02 s and leaves 0.01 s; the next frame has 0.06 s to spend and
    // takes three.
    EXPECT_EQ(Steps(4, 0.05f), (std::vector<int>{2, 3, 2, 3}));
    EXPECT_EQ(Steps(4, 0.01f), (std::vector<int>{0, 1, 0, 1}));
    // A 0.5 s frame counts as the maximum delta (1/3 s): 16 steps, and the rest carries over.
    EXPECT_EQ(Steps(2, 0.5f), (std::vector<int>{16, 17}));
    Time::SetTimeScale(0.5f);
    // Each frame adds 0.01 s of game time to the roughly 0.0067 s left by the long frames. That
    // makes 0.0167 s, no step, and then 0.0267 s, one step, and so on in turn.
    EXPECT_EQ(Steps(4, 0.02f), (std::vector<int>{0, 1, 0, 1}));
    Time::SetTimeScale(0.0f);
    EXPECT_EQ(Steps(3, 0.02f), (std::vector<int>{0, 0, 0}));
}

TEST_F(TimeTest, InsideFixedStepsTimeReadsTheFixedClock) {
    StepFrames(3, 0.05f);  // 0.15 s of game time: 7 steps, the last ending at 0.14 s
    EXPECT_FLOAT_EQ(counter->deltaInFixed, 0.02f);
    EXPECT_NEAR(counter->timeInFixed, 0.14, 1e-6);
    // Outside the steps the same getters are back on the frame clock: 0.15 s and a delta of 0.05
    // s.
    EXPECT_NEAR(Time::ScaledTime(), 0.15f, 1e-6f);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.05f);
    EXPECT_FALSE(Time::InFixedTimeStep());
}

TEST_F(TimeTest, ScaledAndUnscaledClocks) {
    struct Case {
        float timeScale;
        float frame;
        float delta;     // expected scaled delta
        float unscaled;  // expected unscaled delta
    };
    // The cap applies after scaling: 0.2 s at scale 3 would be 0.6 s and is cut to 1/3 s. The
    // unscaled delta is not cut, so a frame of 2 s still reads 2 s.
    for (Case c : {Case{1.0f, 0.1f, 0.1f, 0.1f}, Case{2.0f, 0.1f, 0.2f, 0.1f}, Case{0.0f, 0.1f, 0.0f, 0.1f},
                   Case{1.0f, 2.0f, 1.0f / 3.0f, 2.0f}, Case{3.0f, 0.2f, 1.0f / 3.0f, 0.2f}}) {
        SCOPED_TRACE("scale " + std::to_string(c.timeScale) + " frame " + std::to_string(c.frame));
        Time::SetTimeScale(c.timeScale);
        // The clocks run on from case to case, so each case compares how far they moved and not
        // where they stand.
        double before = Time::ScaledTimeAsDouble();
        float unscaledBefore = Time::UnscaledTime();
        StepFrame(c.frame);
        EXPECT_NEAR(Time::DeltaTime(), c.delta, 1e-5f);
        EXPECT_NEAR(Time::UnscaledDeltaTime(), c.unscaled, 1e-5f);
        EXPECT_NEAR(Time::ScaledTimeAsDouble() - before, c.delta, 1e-5);
        EXPECT_NEAR(Time::UnscaledTime() - unscaledBefore, c.unscaled, 1e-5f);
    }
}

TEST_F(TimeTest, RealTimeIsReadLiveFrameTimesAreNot) {
    StepFrames(2, 0.25f);
    EXPECT_EQ(Time::FrameCount(), 2);
    // Moves the clock to 0.5 + 1.0 = 1.5 s. The live reading follows at once, while UnscaledTime
    // stays at the value of the last frame.
    Clock().Advance(1.0);  // no frame
    EXPECT_FLOAT_EQ(Time::RealtimeSinceStartup(), 1.5f);
    EXPECT_FLOAT_EQ(Time::UnscaledTime(), 0.5f);
}

TEST_F(TimeTest, BadSettingsAreRefused) {
    EXPECT_THROW(Time::SetTimeScale(-1.0f), lang::ArgumentOutOfRangeException);
    EXPECT_THROW(Time::SetFixedDeltaTime(0.0f), lang::ArgumentOutOfRangeException);
    EXPECT_THROW(Time::SetMaximumDeltaTime(-0.1f), lang::ArgumentOutOfRangeException);
    // A refused value must leave the setting alone, so these still read the defaults.
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), 0.02f);
}

// Calls Quit from inside the chosen frame, to show whether that frame is still completed and
// counted.
struct QuitAtFrame : engine::Behaviour {
    int frame = 0;
    void Update() override {
        if (Time::FrameCount() == frame) engine::Application::Quit();
    }
};

TEST(HeadlessRun, RunsTheFramesAskedForOnItsOwnClock) {
    engine::EngineSettings settings;
    settings.frames = 5;
    engine::Engine engine(settings);
    Time::SetTargetFrameRate(20);
    EXPECT_EQ(engine.Run(), 0);
    EXPECT_EQ(Time::FrameCount(), 5);
    // Five frames at 20 per second, each 1/20 s long, whatever time the run really takes.
    EXPECT_NEAR(Time::UnscaledTime(), 0.25f, 1e-6f);
    EXPECT_TRUE(engine.IsShutDown());
    EXPECT_FALSE(engine::Application::IsPlaying());
}

TEST(HeadlessRun, StopsAfterTheFrameThatQuits) {
    engine::Engine engine;  // no frame limit
    engine::GameObject::Create("Q")->AddComponent<QuitAtFrame>()->frame = 3;
    EXPECT_EQ(engine.Run(), 0);
    EXPECT_EQ(Time::FrameCount(), 3);
    // With no rate set a headless frame lasts 1/60 s. The frame that quits is counted in full,
    // giving 3/60 s.
    EXPECT_NEAR(Time::UnscaledTime(), 3.0f / 60.0f, 1e-6f);
}

TEST(ScreenSettings, DefaultsArePinnedAndSettingsApply) {
    {
        // Kept in its own scope so that this world is gone before the second one is built with
        // other settings.
        engine::testing::EngineFixture world;
        EXPECT_EQ(engine::Screen::Width(), 1080);
        EXPECT_EQ(engine::Screen::Height(), 1920);
        EXPECT_FLOAT_EQ(engine::Screen::Dpi(), 420.0f);
        EXPECT_EQ(engine::Screen::SafeArea(), engine::Rect(0, 0, 1080, 1920));
        EXPECT_EQ(engine::Screen::Orientation(), engine::ScreenOrientation::Portrait);
    }
    engine::EngineSettings settings;
    settings.screen.width = 720;
    settings.screen.height = 1280;
    settings.screen.safeArea = engine::Rect(0, 40, 720, 1200);
    settings.assetsPath = "res";
    settings.dataPath = "user-data";
    engine::testing::EngineFixture world(settings);
    EXPECT_EQ(engine::Screen::Width(), 720);
    EXPECT_EQ(engine::Screen::SafeArea(), engine::Rect(0, 40, 720, 1200));
    EXPECT_EQ(engine::Application::StreamingAssetsPath(), "res/StreamingAssets");
    EXPECT_EQ(engine::Application::PersistentDataPath(), "user-data");
    settings.screen.width = 0;
    EXPECT_THROW(engine::Screen::Configure(settings.screen), lang::ArgumentOutOfRangeException);
}

}  // namespace

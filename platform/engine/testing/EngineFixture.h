#pragma once
// A headless engine on a manual clock, for tests and benchmarks of anything that runs on the engine.
// Use it as a member or a base next to ::testing::Test:
//
//     class ShooterTest : public ::testing::Test, protected engine::testing::EngineFixture {};
//     TEST_F(ShooterTest, Fires) { auto* go = engine::GameObject::Create("Shooter"); ...; StepFrames(3); }
//
// It pins the screen to the default phone (1080 x 1920, 420 dpi, portrait), seeds the shared Random
// with kRandomSeed, and installs its ManualClock for its life. Time starts at 0; each step advances the
// clock by dt and runs one frame. Its destructor shuts the engine down, which still runs OnDisable and
// OnDestroy: whatever those touch must outlive the fixture (hold it in a base listed before this one).
// As on the device, a frame longer than Time::MaximumDeltaTime() (1/3 s) advances game time by only that
// much; call Time::SetMaximumDeltaTime to step longer frames whole.

#include "platform/engine/core/Engine.h"
#include "platform/engine/math/Random.h"
#include "platform/lang/Clock.h"

namespace engine::testing {

class EngineFixture {
  public:
    static constexpr int kRandomSeed = 20260101;
    static constexpr float kDefaultFrame = 1.0f / 60.0f;

    explicit EngineFixture(EngineSettings settings = {})
        : clockScope_(clock_), engine_(WithClock(std::move(settings), clock_)) {
        Random::InitState(kRandomSeed);
    }
    virtual ~EngineFixture() = default;
    EngineFixture(const EngineFixture&) = delete;
    EngineFixture& operator=(const EngineFixture&) = delete;

    Engine& GetEngine() { return engine_; }
    lang::ManualClock& Clock() { return clock_; }

    /// Advances the clock by dt seconds (real time), then runs one frame.
    void StepFrame(float dt = kDefaultFrame) {
        clock_.Advance(dt);
        engine_.RunFrame();
    }
    void StepFrames(int count, float dt = kDefaultFrame) {
        for (int i = 0; i < count; ++i) StepFrame(dt);
    }

  private:
    static EngineSettings WithClock(EngineSettings settings, lang::ManualClock& clock) {
        settings.headless = true;
        settings.manualClock = &clock;
        return settings;
    }

    lang::ManualClock clock_;
    lang::ScopedClock clockScope_;
    Engine engine_;
};

}  // namespace engine::testing

/*
 * Drives particle systems through fixed frames and checks their counts, state flags, particle data
 * and drawn pixels. A test typically takes a quiet system from MakeSystem, changes its modules,
 * calls Play and then steps frames. The frame that begins at a burst's time fires it. A new
 * particle still has age 0 at the end of the frame that emits it, so after n quarter-second frames
 * a particle from the first one is (n - 1) quarters old.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "platform/engine/render/ParticleSystem.h"

using namespace engine;
using namespace enginetest;

namespace {

// Frames of a quarter second: exact in binary, so emission counts are exact.
constexpr float kQuarter = 0.25f;

class ParticleSystemTest : public ::testing::Test, protected RenderFixture {
  protected:
    ParticleSystemTest() { MakeCamera(); }

    /// A system that does not play on its own: still particles, long lives, no rate. Set up before its
    /// object is active, as a template is.
    ParticleSystem* MakeSystem(const std::string& name = "Effect", Transform* parent = nullptr) {
        auto* go = GameObject::Create(name);
        go->SetActive(false);
        if (parent) go->GetTransform()->SetParent(parent, false);
        auto* ps = go->AddComponent<ParticleSystem>();
        ParticleMainModule& main = ps->Main();
        main.playOnAwake = false;
        main.looping = false;
        main.duration = 1.0f;
        main.startLifetime = 10.0f;
        main.startSpeed = 0.0f;
        main.startSize = 1.0f;
        // No rate and no radius: particles come only from what a test adds, and start at the
        // emitter's own point.
        ps->Emission().rateOverTime = 0.0f;
        ps->Shape().radius = 0.0f;
        // Activated last, when playOnAwake is already off; otherwise activation would start the
        // system, as it does by default.
        go->SetActive(true);
        return ps;
    }
    void Burst(ParticleSystem* ps, int count, float time = 0.0f, int cycles = 1, float interval = 0.01f) {
        ps->Emission().bursts.push_back({time, count, cycles, interval});
    }
};

TEST_F(ParticleSystemTest, BurstsFireAtTheirTimeInEachCycle) {
    struct Case {
        const char* what;
        bool looping;
        float duration;
        ParticleBurst burst;
        std::vector<int> countAfterEachFrame;
    };
    // A burst at 0.5 s shows in the third frame, which starts at that time. Three cycles 0.25 s
    // apart give 2, 4, 6. A loop of 0.5 s is two frames, so its burst returns in frames 1, 3 and
    // 5. Lives of 10 s keep deaths out of the counts.
    const Case cases[] = {
        {"at the start", false, 1.0f, {0.0f, 25, 1, 0.01f}, {25, 25, 25, 25, 25}},
        {"later in the cycle", false, 1.0f, {0.5f, 7, 1, 0.01f}, {0, 0, 7, 7, 7}},
        {"repeated cycles", false, 1.0f, {0.0f, 2, 3, 0.25f}, {2, 4, 6, 6, 6}},
        {"again in every loop", true, 0.5f, {0.0f, 3, 1, 0.01f}, {3, 3, 6, 6, 9}},
        {"capped by the maximum", false, 1.0f, {0.0f, 5000, 1, 0.01f}, {1000, 1000, 1000, 1000, 1000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* ps = MakeSystem();
        ps->Main().looping = c.looping;
        ps->Main().duration = c.duration;
        ps->Emission().bursts = {c.burst};
        ps->Play();
        std::vector<int> counts;
        for (size_t i = 0; i < c.countAfterEachFrame.size(); ++i) {
            StepFrame(kQuarter);
            counts.push_back(ps->ParticleCount());
        }
        EXPECT_EQ(counts, c.countAfterEachFrame);
        Object::DestroyImmediate(ps->GetGameObject());
    }
}

TEST_F(ParticleSystemTest, RateAndDelayAndTheEndOfACycle) {
    auto* ps = MakeSystem();
    ps->Emission().rateOverTime = 6.0f;  // 1.5 a frame: the half carries over
    ps->Main().startDelay = 0.5f;
    ps->Play();
    // Emission adds up to 1.5, 3, 4.5 and 6 over the four frames of the cycle, and whole particles
    // make that 1, 3, 4 and 6.
    std::vector<int> counts;
    for (int i = 0; i < 8; ++i) {
        StepFrame(kQuarter);
        counts.push_back(ps->ParticleCount());
    }
    // Two frames of delay, then a one-second cycle of four frames, then no more.
    EXPECT_EQ(counts, (std::vector<int>{0, 0, 1, 3, 4, 6, 6, 6}));
    EXPECT_FALSE(ps->IsEmitting());
    EXPECT_TRUE(ps->IsAlive());
}

TEST_F(ParticleSystemTest, ParticlesDieAtTheEndOfTheirLives) {
    auto* ps = MakeSystem();
    ps->Main().startLifetime = 0.6f;
    Burst(ps, 4);
    ps->Play();
    StepFrame(kQuarter);
    EXPECT_EQ(ps->ParticleCount(), 4);
    StepFrames(2, kQuarter);  // 0.5 s old
    EXPECT_EQ(ps->ParticleCount(), 4);
    StepFrame(kQuarter);  // 0.75 s
    EXPECT_EQ(ps->ParticleCount(), 0);
    EXPECT_FALSE(ps->IsAlive());
    EXPECT_TRUE(ps->IsStopped());
}

// A paused system keeps its particles where they are, drawn, neither ageing nor emitting; Play goes on from
// there (the burst at 0.5 s comes a paused second late), and a stopped paused system lets them die.
TEST_F(ParticleSystemTest, PauseFreezesUntilPlayGoesOn) {
    auto* ps = MakeSystem();
    ps->Main().startLifetime = 1.0f;
    ps->Main().startSpeed = 2.0f;
    ps->Shape().enabled = false;  // straight up
    Burst(ps, 2);
    Burst(ps, 3, 0.5f);
    ps->Play();
    StepFrame(kQuarter);
    ps->Pause();
    EXPECT_TRUE(ps->IsPaused());
    EXPECT_FALSE(ps->IsPlaying());
    const float y = ps->Particles()[0].position.y;
    StepFrames(4, kQuarter);
    EXPECT_EQ(ps->ParticleCount(), 2);
    EXPECT_EQ(ps->Particles()[0].position.y, y);
    EXPECT_FLOAT_EQ(ps->PlaybackTime(), 0.25f);
    EXPECT_FALSE(GetEngine().Render().LastFrame().Passes()[0].list.Empty());
    ps->Play();
    EXPECT_TRUE(ps->IsPlaying());
    // This frame runs from 0.25 to 0.5 s and stops short of the second burst; the next one starts
    // at 0.5 s and fires it.
    StepFrame(kQuarter);
    EXPECT_EQ(ps->ParticleCount(), 2);
    StepFrame(kQuarter);
    EXPECT_EQ(ps->ParticleCount(), 5);
    EXPECT_GT(ps->Particles()[0].position.y, y);
    ps->Pause();
    ps->Stop();
    EXPECT_FALSE(ps->IsPaused());
    // The burst of 3 was born in the last frame before the pause, so four quarters bring it
    // exactly to its life of 1 s: reaching the lifetime is enough to die.
    StepFrames(4, kQuarter);
    EXPECT_EQ(ps->ParticleCount(), 0);
}

// Over its life a particle's colour follows the gradient and its size the curve (times its start values);
// with the modules off it keeps its start look.
TEST_F(ParticleSystemTest, ColourAndSizeFollowTheirLifetimeModules) {
    auto* ps = MakeSystem();
    ps->Main().startLifetime = 1.0f;
    ps->Main().startSize = 2.0f;
    ps->SetSprite(Solid(kWhite));
    Gradient fade;
    fade.SetKeys({{Color::white, 0.0f}, {Color::red, 1.0f}}, {{1.0f, 0.0f}, {1.0f, 1.0f}});
    ps->ColorOverLifetime().enabled = true;
    ps->ColorOverLifetime().color = fade;
    ps->SizeOverLifetime().enabled = true;
    ps->SizeOverLifetime().size = AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
    Burst(ps, 1);
    ps->Play();
    StepFrames(3, kQuarter);  // born in the first frame's update: half its life gone
    // The size is 2 × 0.5 = 1, and the colour is halfway from white to red, so green and blue are
    // 255 / 2, rounded to 128. p refers to the particle in the system's own list, so no frame that
    // emits or kills may run while it is in use.
    const auto& p = ps->Particles()[0];
    EXPECT_NEAR(ps->CurrentSize(p), 1.0f, 1e-4f);
    EXPECT_TRUE(Near(ps->CurrentColor(p), {255, 128, 128, 255}, 1));
    // A frame of no length draws the particle without ageing it, so the picture matches the values
    // above.
    Draw(0.0f);
    EXPECT_TRUE(Near(PixelAt(0.0f, 0.0f), {255, 128, 128, 255}, 2));
    EXPECT_TRUE(Near(PixelAt(0.0f, 0.75f), kBackdrop));  // half a unit wide now, not two
    ps->ColorOverLifetime().enabled = false;
    ps->SizeOverLifetime().enabled = false;
    // No frame has run since the switch: the modules are applied when asked, and the particle
    // itself keeps its start values.
    EXPECT_EQ(ps->CurrentSize(p), 2.0f);
    EXPECT_EQ(ps->CurrentColor(p), kWhite);
}

TEST_F(ParticleSystemTest, GravityPullsParticlesDown) {
    auto* ps = MakeSystem();
    ps->Main().gravityModifier = 1.0f;
    Burst(ps, 1);
    ps->Play();
    StepFrame(kQuarter);  // emitted
    StepFrames(4, kQuarter);
    ASSERT_EQ(ps->ParticleCount(), 1);
    const auto& p = ps->Particles()[0];
    // Four moving frames add 9.81 × 0.25 each; the frame that emits the particle does not
    // accelerate it.
    EXPECT_NEAR(p.velocity.y, -9.81f, 1e-4f);
    // One second of fall from rest: between the exact 4.9 and twice that.
    EXPECT_LT(p.position.y, -4.9f);
    // Pulling first and then moving by the new velocity gives a fall of about 6.13; moving first
    // would give about 3.68 and miss the bound above.
    EXPECT_GT(p.position.y, -9.81f);
}

TEST_F(ParticleSystemTest, TheSameSeedGivesTheSameParticles) {
    auto make = [&](int seed) {
        auto* ps = MakeSystem();
        ps->Main().startSpeed = {1.0f, 5.0f};
        ps->Main().startSize = {0.1f, 0.9f};
        ps->Shape().radius = 2.0f;
        // Set before Play, so that the first burst already draws from the fixed seed.
        ps->SetUseAutoRandomSeed(false);
        ps->SetRandomSeed(seed);
        Burst(ps, 20);
        ps->Play();
        return ps;
    };
    auto* a = make(7);
    auto* b = make(7);
    auto* c = make(8);
    StepFrame(kQuarter);
    ASSERT_EQ(a->ParticleCount(), 20);
    bool cDiffers = false;
    for (int i = 0; i < 20; ++i) {
        const auto &pa = a->Particles()[i], &pb = b->Particles()[i], &pc = c->Particles()[i];
        EXPECT_EQ(pa.position, pb.position);
        EXPECT_EQ(pa.velocity, pb.velocity);
        EXPECT_EQ(pa.size, pb.size);
        EXPECT_GE(pa.size, 0.1f);
        EXPECT_LE(pa.size, 0.9f);
        cDiffers = cDiffers || !(pa.position == pc.position);
    }
    EXPECT_TRUE(cDiffers);
}

TEST_F(ParticleSystemTest, PlayStopAndClearReachTheChildren) {
    auto* parent = MakeSystem("Parent");
    auto* child = MakeSystem("Child", parent->GetTransform());
    Burst(parent, 2);
    Burst(child, 3);
    for (auto* ps : {parent, child}) ps->Main().looping = true;

    parent->Play(false);
    EXPECT_TRUE(parent->IsPlaying());
    EXPECT_FALSE(child->IsPlaying());
    parent->Play();
    EXPECT_TRUE(child->IsPlaying());
    StepFrame(kQuarter);
    EXPECT_EQ(child->ParticleCount(), 3);

    // By default Stop takes in the children and ends emission only; removing the particles needs
    // the behaviour passed further down.
    parent->Stop();
    EXPECT_FALSE(child->IsEmitting());
    EXPECT_EQ(child->ParticleCount(), 3);  // they live on
    EXPECT_TRUE(parent->IsAlive());
    parent->Clear(false);
    EXPECT_EQ(parent->ParticleCount(), 0);
    EXPECT_TRUE(parent->IsAlive(true));  // the child still has some
    EXPECT_FALSE(parent->IsAlive(false));
    parent->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(child->ParticleCount(), 0);
    EXPECT_FALSE(parent->IsAlive());
}

TEST_F(ParticleSystemTest, PlayOnAwakeStartsWhenEnabled) {
    auto* go = GameObject::Create("Auto");
    go->SetActive(false);
    auto* ps = go->AddComponent<ParticleSystem>();
    // Adding the component to an inactive object does not start it; activation does, before any
    // frame runs.
    EXPECT_FALSE(ps->IsPlaying());
    go->SetActive(true);
    EXPECT_TRUE(ps->IsPlaying());
}

// Guards a fault where float remainders of the frame time made the emission loop spin for ever.
TEST_F(ParticleSystemTest, LongRunsAtOddFrameTimesKeepGoing) {
    auto* ps = GameObject::Create("Default")->AddComponent<ParticleSystem>();  // a looping 5 s cycle
    for (float dt : {1.0f / 60.0f, 1.0f / 30.0f, 0.0123f}) {
        SCOPED_TRACE(dt);
        // The runs last about 6.7, 13.3 and 4.9 s on the same system, so playback passes the end
        // of the 5 s cycle several times and must wrap to stay below the duration.
        for (int i = 0; i < 400; ++i) StepFrame(dt);
        EXPECT_GE(ps->PlaybackTime(), 0.0f);
        EXPECT_LT(ps->PlaybackTime(), ps->Main().duration);
        EXPECT_TRUE(ps->IsPlaying());
    }
}

TEST_F(ParticleSystemTest, ParticlesAreDrawnWhereTheyAre) {
    struct Case {
        ParticleSystemSimulationSpace space;
        Color32 atStart, atMoved;
    };
    const Case cases[] = {
        {ParticleSystemSimulationSpace::World, kRed, kBackdrop},
        {ParticleSystemSimulationSpace::Local, kBackdrop, kRed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.space));
        auto* ps = MakeSystem();
        ps->Main().simulationSpace = c.space;
        ps->Main().startColor = Color::red;
        ps->Main().startSize = 2.0f;
        Burst(ps, 1);
        ps->Play();
        Draw(kQuarter);
        EXPECT_TRUE(Near(PixelAt(0, 0), kRed));
        // In world space the particle stays where it was born; in local space it moves along. It
        // reaches 1 unit from its centre, so it cannot cover both probes, which are 5 apart.
        ps->GetTransform()->SetPosition({0, 5, 0});
        Draw(kQuarter);
        EXPECT_TRUE(Near(PixelAt(0, 0), c.atStart));
        EXPECT_TRUE(Near(PixelAt(0, 5), c.atMoved));
        // The burst at time 0 has fired and the cycle does not loop, so nothing refills the system
        // after Clear.
        ps->Clear();
        Draw(kQuarter);
        EXPECT_TRUE(Near(PixelAt(0, 0), kBackdrop));
        EXPECT_TRUE(Near(PixelAt(0, 5), kBackdrop));
        Object::DestroyImmediate(ps->GetGameObject());
    }
}

}  // namespace

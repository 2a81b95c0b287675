// The arena (tests/platform/engine/physics/ArenaScene.h: 50, 200 or 800 shells, a rope of 10 links, one
// spring-held figure, 20 obstacles, walls), one fixed step per iteration, against the same bodies stepped in
// plain Box2D: the floor. The engine's run includes its frame (passes, the mover's Update), the transform
// sync before the step and the write-back after it, finding trigger overlaps and delivering the callbacks.
// The floor gets the same contacts the cheapest way Box2D offers: shells are dynamic sensor bodies teleported
// each step, their begins counted by a contact listener. Targets: at most 1.15 times the floor at each
// count (BM_ArenaStepPaired measures the two side by side), and no allocation per body and step (counted
// per step; the callbacks' own allocations are few).

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cfloat>
#include <cmath>
#include <ctime>
#include <string>
#include <vector>

#include "bench/BenchSupport.h"
#include "platform/engine/testing/EngineFixture.h"
#include "tests/platform/engine/physics/ArenaScene.h"

namespace {

constexpr float kStep = 0.02f;

void BM_ArenaStepEngine(benchmark::State& state) {
    engine::testing::EngineFixture engine;
    physicstest::ArenaScene scene;
    scene.Build(static_cast<int>(state.range(0)));
    engine.StepFrames(50, kStep);  // the rope settles, shells spread
    scene.counts.shellEnters = 0;
    bench::AllocationScope allocations;
    for (auto _ : state) engine.StepFrame(kStep);
    allocations.Report(state);
    state.counters["enters/step"] =
        benchmark::Counter(static_cast<double>(scene.counts.shellEnters), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ArenaStepEngine)->Arg(50)->Arg(200)->Arg(800)->Unit(benchmark::kMicrosecond);

class CountBegins final : public b2ContactListener {
  public:
    long begins = 0;
    void BeginContact(b2Contact*) override { ++begins; }
};

// The same bodies in plain Box2D, stepped the cheapest way it offers.
class PlainArena {
  public:
    explicit PlainArena(int shellCount) : world_(b2Vec2(0.0f, -9.81f)) {
        world_.SetContactListener(&listener_);
        Build(shellCount);
        for (int i = 0; i < 50; ++i) Step();
        listener_.begins = 0;
    }

    void Step() {
        for (b2Body* s : shells_) {
            b2Vec2 p = s->GetPosition();
            p.y += 12.0f * kStep;
            if (p.y > 8.0f) p.y = -6.0f;
            s->SetTransform(p, 0.0f);
        }
        phase_ += kStep;
        for (size_t i = 0; i < sliders_.size(); ++i) {
            b2Vec2 p = sliders_[i]->GetPosition();
            sliders_[i]->SetTransform({3.0f * std::sin(phase_ + static_cast<float>(i)), p.y}, 0.0f);
        }
        world_.Step(kStep, 8, 3);
    }
    long Begins() const { return listener_.begins; }

  private:
    void Build(int shellCount);

    b2World world_;
    CountBegins listener_;
    std::vector<b2Body*> shells_;
    std::vector<b2Body*> sliders_;
    float phase_ = 0.0f;
};

void PlainArena::Build(int shellCount) {
    b2World& world = world_;
    auto box = [&](b2BodyType type, float x, float y, float w, float h) {
        b2BodyDef def;
        def.type = type;
        def.position.Set(x, y);
        b2Body* b = world.CreateBody(&def);
        b2PolygonShape shape;
        shape.SetAsBox(w / 2, h / 2);
        b->CreateFixture(&shape, 1.0f);
        return b;
    };
    box(b2_staticBody, -6.71f, 1.0f, 1.0f, 16.0f);
    box(b2_staticBody, 6.71f, 1.0f, 1.0f, 16.0f);
    box(b2_staticBody, 0.0f, -7.01f, 14.4f, 1.0f);
    for (int i = 0; i < physicstest::ArenaScene::kObstacles; ++i) {
        b2Body* b = box(b2_kinematicBody, -4.5f + 3.0f * static_cast<float>(i % 4),
                        -3.0f + 1.2f * static_cast<float>(i / 4), 1.5f, 0.64f);
        if (i % 2 == 0) sliders_.push_back(b);
    }
    const float hookY = 7.0f, restY = 3.0f;
    b2BodyDef hookDef;
    hookDef.position.Set(0.0f, hookY);
    b2Body* hook = world.CreateBody(&hookDef);
    b2BodyDef dynamicDef;
    dynamicDef.type = b2_dynamicBody;
    dynamicDef.position.Set(0.0f, restY);
    b2Body* figure = world.CreateBody(&dynamicDef);
    b2CircleShape figureShape;
    figureShape.m_radius = 0.8f;
    figure->CreateFixture(&figureShape, 1.0f);
    b2MassData mass;
    figure->GetMassData(&mass);
    mass.I /= mass.mass;
    mass.mass = 1.0f;
    figure->SetMassData(&mass);
    b2MouseJointDef springDef;
    springDef.bodyA = hook;
    springDef.bodyB = figure;
    springDef.target = figure->GetPosition();
    springDef.maxForce = FLT_MAX;
    b2LinearStiffness(springDef.stiffness, springDef.damping, 2.0f, 0.5f, hook, figure);
    world.CreateJoint(&springDef);
    b2Body* previous = hook;
    for (int i = 0; i < physicstest::ArenaScene::kLinks; ++i) {
        b2Body* link = world.CreateBody(&dynamicDef);
        b2MassData linkMass{0.1f, b2Vec2(0.0f, 0.0f), 0.0f};
        link->SetMassData(&linkMass);
        b2RevoluteJointDef hinge;
        hinge.bodyA = link;
        hinge.bodyB = previous;
        hinge.localAnchorB.Set(0.0f, -(hookY - restY) / physicstest::ArenaScene::kLinks);
        world.CreateJoint(&hinge);
        previous = link;
    }
    b2RevoluteJointDef end;
    end.bodyA = figure;
    end.bodyB = previous;
    world.CreateJoint(&end);
    uint32_t seed = 12345;
    b2BodyDef shellDef;
    shellDef.type = b2_dynamicBody;
    shellDef.gravityScale = 0.0f;
    shellDef.allowSleep = false;  // teleporting does not wake a body; a sleeping one would miss its contacts
    b2CircleShape shellShape;
    shellShape.m_radius = 0.1f;
    b2FixtureDef shellFixture;
    shellFixture.shape = &shellShape;
    shellFixture.isSensor = true;
    shellFixture.density = 1.0f;
    for (int i = 0; i < shellCount; ++i) {
        seed = seed * 1664525u + 1013904223u;
        shellDef.position.Set(-6.0f + 12.0f * static_cast<float>(seed >> 8) / 16777216.0f,
                              -6.0f + 14.0f * static_cast<float>(i) / static_cast<float>(shellCount));
        b2Body* s = world.CreateBody(&shellDef);
        s->CreateFixture(&shellFixture);
        shells_.push_back(s);
    }
}

void BM_ArenaStepPlainBox2D(benchmark::State& state) {
    PlainArena arena(static_cast<int>(state.range(0)));
    for (auto _ : state) arena.Step();
    state.counters["enters/step"] =
        benchmark::Counter(static_cast<double>(arena.Begins()), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ArenaStepPlainBox2D)->Arg(50)->Arg(200)->Arg(800)->Unit(benchmark::kMicrosecond);

// Engine frames and plain steps of the same arena, in alternating runs of 16 (which goes first alternates
// too), so that both meet the same machine however busy it is: the ratio of their summed thread CPU times
// is the one the target is about.
double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void BM_ArenaStepPaired(benchmark::State& state) {
    constexpr int kRun = 16;
    const int shellCount = static_cast<int>(state.range(0));
    engine::testing::EngineFixture engine;
    physicstest::ArenaScene scene;
    scene.Build(shellCount);
    engine.StepFrames(50, kStep);
    PlainArena plain(shellCount);
    double engineSeconds = 0.0, plainSeconds = 0.0;
    bool engineFirst = true;
    auto runEngine = [&] {
        double t0 = ThreadSeconds();
        for (int i = 0; i < kRun; ++i) engine.StepFrame(kStep);
        engineSeconds += ThreadSeconds() - t0;
    };
    auto runPlain = [&] {
        double t0 = ThreadSeconds();
        for (int i = 0; i < kRun; ++i) plain.Step();
        plainSeconds += ThreadSeconds() - t0;
    };
    for (auto _ : state) {
        if (engineFirst) {
            runEngine();
            runPlain();
        } else {
            runPlain();
            runEngine();
        }
        engineFirst = !engineFirst;
    }
    state.counters["engine us/step"] = engineSeconds * 1e6 / static_cast<double>(state.iterations() * kRun);
    state.counters["plain us/step"] = plainSeconds * 1e6 / static_cast<double>(state.iterations() * kRun);
    state.counters["ratio"] = engineSeconds / plainSeconds;
}
BENCHMARK(BM_ArenaStepPaired)->Arg(50)->Arg(200)->Arg(800)->Unit(benchmark::kMillisecond);

const bool kTargets = [] {
    for (const char* n : {"50", "200", "800"}) {
        bench::CounterTarget(std::string("BM_ArenaStepPaired/") + n, "ratio", 1.15);
        // Fewer than one allocation per ten bodies and step: none per body.
        bench::AllocationTarget(std::string("BM_ArenaStepEngine/") + n, (40.0 + std::stod(n)) / 10.0);
    }
    return true;
}();

}  // namespace

// The arena (tests/platform/engine/physics/ArenaScene.h: 50, 200 or 800 shells, a rope of 10 links, one
// spring-held figure, 20 obstacles, walls), one fixed step per iteration, against the same bodies stepped in
// plain Box2D: the floor. The engine's run includes its frame (passes, the mover's Update), the transform
// sync before the step and the write-back after it, finding trigger overlaps and delivering the callbacks.
// The floor gets the same contacts the cheapest way Box2D offers: shells are dynamic sensor bodies teleported
// each step, their begins counted by a contact listener. Targets: at most 1.15 times the floor at each
// count, and no allocation per body and step (counted per step; the callbacks' own allocations are few).

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cfloat>
#include <cmath>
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

void BM_ArenaStepPlainBox2D(benchmark::State& state) {
    b2World world(b2Vec2(0.0f, -9.81f));
    CountBegins listener;
    world.SetContactListener(&listener);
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
    std::vector<b2Body*> sliders;
    for (int i = 0; i < physicstest::ArenaScene::kObstacles; ++i) {
        b2Body* b = box(b2_kinematicBody, -4.5f + 3.0f * static_cast<float>(i % 4),
                        -3.0f + 1.2f * static_cast<float>(i / 4), 1.5f, 0.64f);
        if (i % 2 == 0) sliders.push_back(b);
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
    std::vector<b2Body*> shells;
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
    const int shellCount = static_cast<int>(state.range(0));
    for (int i = 0; i < shellCount; ++i) {
        seed = seed * 1664525u + 1013904223u;
        shellDef.position.Set(-6.0f + 12.0f * static_cast<float>(seed >> 8) / 16777216.0f,
                              -6.0f + 14.0f * static_cast<float>(i) / static_cast<float>(shellCount));
        b2Body* s = world.CreateBody(&shellDef);
        s->CreateFixture(&shellFixture);
        shells.push_back(s);
    }
    float phase = 0.0f;
    auto step = [&] {
        for (b2Body* s : shells) {
            b2Vec2 p = s->GetPosition();
            p.y += 12.0f * kStep;
            if (p.y > 8.0f) p.y = -6.0f;
            s->SetTransform(p, 0.0f);
        }
        phase += kStep;
        for (size_t i = 0; i < sliders.size(); ++i) {
            b2Vec2 p = sliders[i]->GetPosition();
            sliders[i]->SetTransform({3.0f * std::sin(phase + static_cast<float>(i)), p.y}, 0.0f);
        }
        world.Step(kStep, 8, 3);
    };
    for (int i = 0; i < 50; ++i) step();
    listener.begins = 0;
    for (auto _ : state) step();
    state.counters["enters/step"] =
        benchmark::Counter(static_cast<double>(listener.begins), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ArenaStepPlainBox2D)->Arg(50)->Arg(200)->Arg(800)->Unit(benchmark::kMicrosecond);

const bool kTargets = [] {
    for (const char* n : {"50", "200", "800"}) {
        bench::RatioTarget(std::string("BM_ArenaStepEngine/") + n, std::string("BM_ArenaStepPlainBox2D/") + n,
                           1.15);
        // Fewer than one allocation per ten bodies and step: none per body.
        bench::AllocationTarget(std::string("BM_ArenaStepEngine/") + n, (40.0 + std::stod(n)) / 10.0);
    }
    return true;
}();

}  // namespace

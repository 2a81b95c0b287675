// The benchmark's full arena, run as a test: it behaves, and two runs end in the same state.

#include <gtest/gtest.h>

#include "ArenaScene.h"
#include "platform/engine/testing/EngineFixture.h"

using physicstest::ArenaScene;

namespace {

struct RunResult {
    uint64_t hash = 0;
    int shellEnters = 0;
    float ropeLength = 0.0f;
};

RunResult RunArena(int frames) {
    engine::testing::EngineFixture engine;
    ArenaScene scene;
    scene.Build();
    engine.StepFrames(frames, 0.02f);
    RunResult r;
    r.hash = scene.StateHash();
    r.shellEnters = scene.counts.shellEnters;
    engine::Vector3 at = scene.hook->GetTransform()->Position();
    for (const auto& link : scene.links) {
        r.ropeLength += (link->GetTransform()->Position() - at).Magnitude();
        at = link->GetTransform()->Position();
    }
    r.ropeLength += (scene.figure->GetTransform()->Position() - at).Magnitude();
    return r;
}

TEST(ArenaSceneTest, RunsAndRepeatsItself) {
    RunResult first = RunArena(300);
    // Every shell crosses the field about four times in six seconds and meets walls, bars or the figure.
    EXPECT_GT(first.shellEnters, ArenaScene::kShells);
    EXPECT_NEAR(first.ropeLength, 4.0f, 0.2f);
    RunResult second = RunArena(300);
    EXPECT_EQ(second.hash, first.hash);
    EXPECT_EQ(second.shellEnters, first.shellEnters);
}

}  // namespace

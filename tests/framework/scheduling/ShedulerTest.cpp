/*
 * Checks the static hub that passes engine events on to subscribers and runs routines that outlive
 * a scene. Each test calls Sheduler::Init() before it steps frames, and the one on the start event
 * subscribes once before that call and once after it. Subscriptions and routine handles are kept
 * in locals, and the counters they raise are compared with the number of frames stepped.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/scheduling/Sheduler.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/SceneManager.h"
#include "platform/lang/Exceptions.h"
#include "tests/framework/FrameworkFixture.h"

namespace framework {
namespace {

class ShedulerTest : public testing::EngineFrameworkTest {};

// Counts once when started and once for each frame after that. It has no end of its own, so it
// stops when the handle is stopped or the hub is destroyed.
engine::Routine CountFrames(int* frames) {
    while (true) {
        ++*frames;
        co_yield nullptr;
    }
}

TEST_F(ShedulerTest, TheStartEventReachesOnlyHandlersAddedBeforeTheHubWoke) {
    int early = 0, late = 0;
    lang::Subscription before = Sheduler::OnGameStart().Subscribe([&] { ++early; });
    EXPECT_FALSE(Sheduler::IsGameStarted());
    Sheduler::Init();
    lang::Subscription after = Sheduler::OnGameStart().Subscribe([&] { ++late; });
    Sheduler::Init();  // a second Init makes no second hub
    StepFrames(3);
    EXPECT_TRUE(Sheduler::IsGameStarted());
    EXPECT_EQ(early, 1);
    EXPECT_EQ(late, 0);
}

TEST_F(ShedulerTest, RaisesUpdateEveryFrameAndFixedUpdateEveryFixedStep) {
    Sheduler::Init();
    int updates = 0, fixedSteps = 0;
    lang::Subscription u = Sheduler::OnUpdate().Subscribe([&] { ++updates; });
    lang::Subscription f = Sheduler::OnFixedUpdate().Subscribe([&] { ++fixedSteps; });
    StepFrames(5, 0.05f);  // 0.25 s of fixed steps of 0.02 s
    EXPECT_EQ(updates, 5);
    // 5 x 0.05 is 0.25 s, or 12.5 fixed steps: 12 are raised and the half step is left over.
    EXPECT_EQ(fixedSteps, 12);
}

TEST_F(ShedulerTest, RoutinesGoOnAcrossSceneLoadsUntilStopped) {
    Sheduler::Init();
    int frames = 0;
    engine::RoutineHandle handle = Sheduler::PlayRoutine(CountFrames(&frames));
    EXPECT_EQ(frames, 1);  // the first step runs at once
    engine::SceneManager::RegisterScene("Next", [] {});
    engine::SceneManager::LoadScene("Next");
    StepFrames(3);
    // The step at the start plus one for each of the 3 frames, with the scene load in between.
    EXPECT_EQ(frames, 4);
    Sheduler::StopRoutine(handle);
    StepFrames(2);
    EXPECT_EQ(frames, 4);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(ShedulerTest, DestroyingTheHubRaisesItsDestroyEventAndEndsItsRoutines) {
    Sheduler::Init();
    int destroyed = 0, frames = 0;
    lang::Subscription d = Sheduler::OnDestred().Subscribe([&] { ++destroyed; });
    engine::RoutineHandle handle = Sheduler::PlayRoutine(CountFrames(&frames));
    engine::Object::Destroy(Sheduler::Instance()->GetGameObject());
    StepFrame();
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(Sheduler::Instance(), nullptr);
    EXPECT_FALSE(handle.IsRunning());
    // With the hub gone, starting a routine throws instead of making a new hub.
    EXPECT_THROW(Sheduler::PlayRoutine(CountFrames(&frames)), lang::InvalidOperationException);
}

}  // namespace
}  // namespace framework

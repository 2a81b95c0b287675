/*
 * Checks how a routine on an AsyncOperationRunner polls an operation once per frame and calls a
 * finish callback when it is done. The first check runs inside StartRoutine, and each StepFrame
 * then gives the routine one more turn. FakeOperation counts the checks, while the fixture's
 * finished_ counts the callbacks, so a test can tell a late, repeated or lost finish from a
 * correct one. Further tests cover stopping by handle, the lifetime of the operation, plain step
 * functions and the host object that carries the routines.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/util/AsyncOperationExtension.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/SceneManager.h"
#include "platform/engine/testing/EngineFixture.h"

namespace {

using framework::AsyncOperationExtension;
using framework::AsyncOperationRunner;

// An operation whose done flag the test sets; counts how often it was asked.
struct FakeOperation {
    bool done = false;
    // Mutable because IsDone is const but still has to count its calls.
    mutable int checks = 0;
    bool IsDone() const {
        ++checks;
        return done;
    }
};

class AsyncOperationExtensionTest : public ::testing::Test, protected engine::testing::EngineFixture {
  protected:
    int finished_ = 0;
    // The callback captures the fixture by pointer, so it must not be called after the test object
    // is gone.
    AsyncOperationExtension::FinishCallback Finish() {
        return [this] { ++finished_; };
    }
    static AsyncOperationRunner* Host() { return engine::Object::FindObjectOfType<AsyncOperationRunner>(); }
};

TEST_F(AsyncOperationExtensionTest, ADoneOperationFinishesInsideStart) {
    auto op = std::make_shared<FakeOperation>();
    op->done = true;
    AsyncOperationExtension::StartRoutine(op, Finish());
    EXPECT_EQ(finished_, 1);
    // Two further frames show that a routine which finished at once does not report a second time.
    StepFrames(2);
    EXPECT_EQ(finished_, 1);
}

TEST_F(AsyncOperationExtensionTest, ChecksOncePerFrameUntilDone) {
    auto op = std::make_shared<FakeOperation>();
    const engine::RoutineHandle handle = AsyncOperationExtension::StartRoutine(op, Finish());
    EXPECT_EQ(op->checks, 1);  // the first check runs at once
    StepFrames(3);
    // One check at the start plus one for each of the three frames. The frame that sees done set
    // makes the fifth, and the count must then stay at 5.
    EXPECT_EQ(op->checks, 4);
    EXPECT_EQ(finished_, 0);
    EXPECT_TRUE(handle.IsRunning());

    op->done = true;
    StepFrame();
    EXPECT_EQ(finished_, 1);
    EXPECT_FALSE(handle.IsRunning());
    StepFrame();
    EXPECT_EQ(op->checks, 5);
}

TEST_F(AsyncOperationExtensionTest, KeepsTheOperationAliveWhileWaiting) {
    auto op = std::make_shared<FakeOperation>();
    std::weak_ptr<FakeOperation> watch = op;
    // The shared pointer is moved in, so the test keeps only the weak one. A copy held here would
    // keep the operation alive and make the last check fail.
    AsyncOperationExtension::StartRoutine(std::move(op), Finish());
    StepFrame();
    ASSERT_FALSE(watch.expired());
    watch.lock()->done = true;
    StepFrame();
    EXPECT_EQ(finished_, 1);
    EXPECT_TRUE(watch.expired());  // released when the routine ended
}

TEST_F(AsyncOperationExtensionTest, StopRoutinePreventsTheCallback) {
    auto op = std::make_shared<FakeOperation>();
    const engine::RoutineHandle handle = AsyncOperationExtension::StartRoutine(op, Finish());
    StepFrame();
    AsyncOperationExtension::StopRoutine(handle);
    EXPECT_FALSE(handle.IsRunning());
    op->done = true;
    StepFrames(2);
    EXPECT_EQ(finished_, 0);
    AsyncOperationExtension::StopRoutine(handle);  // again: nothing
}

TEST_F(AsyncOperationExtensionTest, StopRoutineLeavesOtherRoutinesAlone) {
    auto op = std::make_shared<FakeOperation>();
    AsyncOperationExtension::StartRoutine(op, Finish());

    // This step function returns true every time and so never finishes by itself; only StopRoutine
    // can end it.
    const engine::RoutineHandle second = AsyncOperationExtension::StartRoutine([] { return true; }, nullptr);
    // A routine some other behaviour started is not one of ours.
    auto* other = engine::GameObject::Create("other")->AddComponent<AsyncOperationRunner>();
    bool otherRan = false;
    // The lambda captures nothing and takes the flag as a parameter, because parameters are copied
    // into the coroutine frame. A capture would live in the temporary lambda, which is destroyed
    // at the end of this statement, before the coroutine resumes.
    const engine::RoutineHandle theirs = other->StartCoroutine([](bool* ran) -> engine::Routine {
        co_yield nullptr;
        *ran = true;
    }(&otherRan));
    AsyncOperationExtension::StopRoutine(theirs);
    AsyncOperationExtension::StopRoutine(engine::RoutineHandle());
    AsyncOperationExtension::StopRoutine(second);
    StepFrame();
    EXPECT_TRUE(otherRan);
    EXPECT_FALSE(second.IsRunning());
    op->done = true;
    StepFrame();
    EXPECT_EQ(finished_, 1);  // the first routine was not touched
}

TEST_F(AsyncOperationExtensionTest, StepsOnePerFrame) {
    std::vector<int> steps;
    int remaining = 3;
    AsyncOperationExtension::StartRoutine(
        [&] {
            steps.push_back(static_cast<int>(steps.size()));
            // True means more work remains. Starting from 3, the calls return true (2 left), true
            // (1 left) and false (0 left), so there are three steps, the first of them inside
            // StartRoutine.
            return --remaining > 0;
        },
        Finish());
    EXPECT_EQ(steps.size(), 1u);
    StepFrame();
    EXPECT_EQ(steps.size(), 2u);
    EXPECT_EQ(finished_, 0);
    StepFrame();
    EXPECT_EQ(steps.size(), 3u);
    EXPECT_EQ(finished_, 1);  // right after the step that had none left
    StepFrames(2);
    EXPECT_EQ(steps.size(), 3u);
}

TEST_F(AsyncOperationExtensionTest, AnEmptyFinishCallbackIsAllowed) {
    auto op = std::make_shared<FakeOperation>();
    const engine::RoutineHandle handle = AsyncOperationExtension::StartRoutine(op, nullptr);
    op->done = true;
    StepFrame();
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(AsyncOperationExtensionTest, TheHiddenHostOutlivesScenesAndComesBack) {
    AsyncOperationExtension::StartRoutine(std::make_shared<FakeOperation>(), Finish());
    AsyncOperationRunner* host = Host();
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->GetGameObject()->GetHideFlags(), engine::HideFlags::HideAndDontSave);

    engine::SceneManager::RegisterScene("Next", [] {});
    engine::SceneManager::LoadScene("Next");
    StepFrame();
    EXPECT_EQ(Host(), host);

    // Destroying the host also ends the first routine, whose operation never becomes done. The
    // next StartRoutine has to provide a new host, and the single finish at the end comes from the
    // second operation.
    engine::Object::DestroyImmediate(host->GetGameObject());
    auto op = std::make_shared<FakeOperation>();
    AsyncOperationExtension::StartRoutine(op, Finish());
    ASSERT_NE(Host(), nullptr);
    op->done = true;
    StepFrame();
    EXPECT_EQ(finished_, 1);
}

}  // namespace

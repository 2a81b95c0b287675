/*
 * Steps the engine frame by frame and checks how idle time and update events react to a held touch
 * and to a caller's condition. The expected values take 60 frames as one second, and each counted
 * frame raises one update event.
 */
#include <gtest/gtest.h>

#include "platform/engine/input/ScriptedInput.h"
#include "platform/engine/time/Time.h"
#include "services/advertising/InactivityTimer.h"
#include "tests/framework/FrameworkFixture.h"

namespace services {
namespace {

class InactivityTimerTest : public framework::testing::EngineFrameworkTest {
  protected:
    InactivityTimerTest() {
        timer = InactivityTimer::Instance();
        updates = timer->OnUpdateInactivityTimer().Subscribe([this] { ++updateCount; });
    }
    InactivityTimer* timer = nullptr;
    int updateCount = 0;
    lang::Subscription updates;
};

TEST_F(InactivityTimerTest, AHeldTouchKeepsTheIdleTimeAtZeroAndTheCountResumesFromZero) {
    StepFrames(30);
    EXPECT_NEAR(timer->InactivityTime(), 0.5f, 1e-4f);
    // The touch stays down across the next 180 frames, so the count must still be the 30 from
    // before it.
    engine::ScriptedInput::TouchBegin(0, {540, 960});
    StepFrames(180);  // three seconds held
    EXPECT_EQ(timer->InactivityTime(), 0.0f);
    EXPECT_EQ(updateCount, 30);
    engine::ScriptedInput::TouchEnd(0, {540, 960});
    StepFrames(60);
    EXPECT_NEAR(timer->InactivityTime(), 1.0f, 1e-3f);  // the release frame already counts
    EXPECT_EQ(updateCount, 90);
}

TEST_F(InactivityTimerTest, AFalseConditionHoldsTheIdleTimeWhereItIs) {
    bool allowed = true;
    // The lambda captures by reference, so flipping allowed changes the answer without setting the
    // condition again.
    timer->SetUpdateTimerCondition([&] { return allowed; });
    StepFrames(60);
    allowed = false;
    StepFrames(120);
    EXPECT_NEAR(timer->InactivityTime(), 1.0f, 1e-3f);
    EXPECT_EQ(updateCount, 60);
    allowed = true;
    StepFrames(60);
    // The 120 blocked frames add nothing: 60 + 60 counted frames give two seconds and 120 updates.
    EXPECT_NEAR(timer->InactivityTime(), 2.0f, 1e-3f);
    EXPECT_EQ(updateCount, 120);
}

}  // namespace
}  // namespace services

// The pulsing control: the rhythm of a looping pulse with its longer pause between periods, a single pulse,
// and stopping.

#include <gtest/gtest.h>

#include <vector>

#include "legacy_ui/tweens/GUIBounceControl.h"
#include "tests/legacy_ui/tweens/TweenTesting.h"

namespace legacy_ui::testing {
namespace {

using engine::GameObject;

class GUIBounceControlTest : public TweenTest {
  protected:
    // No tween is added or configured here. The tests reach the one that the control uses through
    // BounceTween().
    GUIBounceControl* MakeBadge() { return GameObject::Create("Badge")->AddComponent<GUIBounceControl>(); }

    /// Steps `seconds` in frames of `frame` and returns the times at which a pulse left the begin state.
    std::vector<float> PulseStarts(GUIBounceControl* badge, float seconds, float frame) {
        std::vector<float> starts;
        float previous = badge->BounceTween()->Factor();
        // Adding 0.5 rounds to the nearest frame count. Without it, a quotient that lands just
        // below a whole number, as 10 / 0.02 may in floating point, would lose a frame to
        // truncation.
        int frames = static_cast<int>(seconds / frame + 0.5f);
        for (int i = 1; i <= frames; ++i) {
            StepFrame(frame);
            float now = badge->BounceTween()->Factor();
            // A start is the step from exactly 0 to above it. A pulse already under way at the
            // call is not counted, because its first previous value is above 0. The time is the
            // end of the frame, counted from the call.
            if (previous == 0.0f && now > 0.0f) starts.push_back(i * frame);
            previous = now;
        }
        return starts;
    }
};

TEST_F(GUIBounceControlTest, LoopingPulseRestsLongerAfterEachPeriod) {
    GUIBounceControl* badge = MakeBadge();
    badge->loopBounce = true;
    badge->duration = 0.8f;
    badge->middleDelay = 0.5f;
    badge->bounceSessionTime = 3.0f;
    badge->bounceSessionDelay = 2.0f;
    int shown = 0;
    badge->Show(GUIControlCallback([&](GUIControl&) { ++shown; }));
    EXPECT_EQ(shown, 1) << "nothing to animate: shown at once";
    EXPECT_TRUE(badge->IsActive());

    constexpr float kFrame = 0.02f;
    std::vector<float> starts = PulseStarts(badge, 10.0f, kFrame);
    // A pulse every 0.8 + 0.5 s; once a period has run past 3 s, 2 s more before the next one.
    const std::vector<float> intervals{1.3f, 1.3f, 3.3f, 1.3f, 1.3f};
    // Five intervals need six starts. Counted from the first, pulses start at 0, 1.3 and 2.6 s;
    // the third ends at 3.4 s, past the 3 s period, so the next starts at 2.6 + 0.8 + 0.5 + 2 =
    // 5.9 s, then 7.2 and 8.5 s. All six fit into the 10 s stepped.
    ASSERT_GE(starts.size(), intervals.size() + 1);
    for (size_t i = 0; i < intervals.size(); ++i) {
        SCOPED_TRACE(i);
        // Pulses and pauses can only end on a frame boundary, so an interval may be off by a few
        // frames; three frames are 0.06 s, far less than the 2 s being told apart.
        EXPECT_NEAR(starts[i + 1] - starts[i], intervals[i], 3 * kFrame);
    }
}

TEST_F(GUIBounceControlTest, SinglePulseStaysAtItsEndUntilHidden) {
    GUIBounceControl* badge = MakeBadge();
    badge->startDelay = 0.3f;
    badge->duration = 0.5f;
    badge->Show();
    TweenScale* tween = badge->BounceTween();
    EXPECT_EQ(badge->GetTransform()->LocalScale(), engine::Vector3::zero);
    // Two frames make 0.25 s, just short of the 0.3 s start delay.
    StepFrames(2, 0.125f);
    EXPECT_FLOAT_EQ(tween->Factor(), 0.0f) << "waiting for the start delay";
    // The total is now 1.25 s, well past the 0.8 s of delay and pulse together.
    StepFrames(8, 0.125f);
    EXPECT_TRUE(tween->IsEndStateSet());
    EXPECT_FALSE(badge->IsActive());
    // Three more seconds would show a second pulse if one were started; loopBounce is not set, so
    // the tween has to stay at its end.
    StepFrames(24, 0.125f);
    EXPECT_TRUE(tween->IsEndStateSet());
    EXPECT_EQ(badge->GetTransform()->LocalScale(), engine::Vector3::one);

    badge->HideImmediately();
    EXPECT_TRUE(tween->IsBeginStateSet());
    // No finish handler may remain on the tween, or a later run of it would call back into a
    // control that is already hidden.
    EXPECT_EQ(tween->OnFinished().Count(), 0u);
}

TEST_F(GUIBounceControlTest, StopLetsThePulseEndAndStartsNoOther) {
    GUIBounceControl* badge = MakeBadge();
    badge->loopBounce = true;
    badge->duration = 0.5f;
    badge->middleDelay = 0.25f;
    badge->Show();
    StepFrames(2, 0.125f);
    badge->Hide();
    EXPECT_FALSE(badge->IsActive());
    // Hide comes while the pulse is running, so PulseStarts begins above 0 and does not count that
    // pulse. At 0.75 s from start to start, 3 s would leave room for several new ones.
    std::vector<float> starts = PulseStarts(badge, 3.0f, 0.125f);
    EXPECT_TRUE(starts.empty());
    EXPECT_TRUE(badge->BounceTween()->IsEndStateSet()) << "the running pulse ends normally";
}

}  // namespace
}  // namespace legacy_ui::testing

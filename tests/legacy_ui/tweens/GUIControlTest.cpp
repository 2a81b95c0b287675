// The show-and-hide control: callbacks of overlapping shows and hides, immediate forms, objects switched
// off after a hide, delays with variance, controls under inactive parents, child controls and the
// real-time poll.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "legacy_ui/tweens/GUIControl.h"
#include "legacy_ui/tweens/TweenScale.h"
#include "platform/engine/time/Time.h"
#include "platform/lang/Log.h"
#include "tests/legacy_ui/tweens/TweenTesting.h"

namespace legacy_ui::testing {
namespace {

using engine::GameObject;
using engine::Vector3;

class GUIControlTest : public TweenTest {
  protected:
    /// A control whose one tween scales its own object from 0 to 1 in `duration` seconds.
    GUIControl* MakeControl(const std::string& name = "Panel", float duration = 0.5f) {
        // The control and its tween sit on the same object, so a finished hide scales the control
        // itself to zero. Several tests below depend on that.
        GameObject* object = GameObject::Create(name);
        auto* control = object->AddComponent<GUIControl>();
        control->tweensData.push_back(MakeEntry(object, duration));
        return control;
    }
    // Delays, variances and duration scales keep their defaults. The object may differ from the
    // control's own, which lets one control animate several parts.
    static GUIControl::TweenData MakeEntry(GameObject* object, float duration) {
        auto* tween = object->AddComponent<TweenScale>();
        tween->duration = duration;
        GUIControl::TweenData entry;
        entry.tween = tween;
        return entry;
    }
    static Tweener* TweenOf(GUIControl* control, size_t index = 0) {
        return control->tweensData[index].tween.Get();
    }
    // The counter is captured by reference because callbacks may come in later frames. It has to
    // outlive the control's routines, as a local of the test body does while frames are stepped
    // there.
    static GUIControlCallback Count(int& counter) {
        return GUIControlCallback([&counter](GUIControl&) { ++counter; });
    }
};

TEST_F(GUIControlTest, HideThenShowBeforeTheHideEndsCallsBothCallbacks) {
    GUIControl* control = MakeControl();
    GameObject* extra = GameObject::Create("Extra");
    control->deactivateOnHideObjects.push_back(extra);
    control->ShowImmediately();
    ASSERT_TRUE(control->IsShown());

    int hidden = 0, shown = 0;
    control->Hide(Count(hidden));
    // A quarter of a second is half of the 0.5 s hide, so the factor has come down from 1 to 0.5
    // when the show interrupts it.
    StepFrames(2, 0.125f);
    EXPECT_TRUE(control->IsAnimating());
    EXPECT_FLOAT_EQ(TweenOf(control)->Factor(), 0.5f);

    control->Show(Count(shown));
    EXPECT_FLOAT_EQ(TweenOf(control)->Factor(), 0.0f) << "a show restarts from the begin state";
    // One second is twice the tween's duration, which leaves time for both waiting routines to see
    // the settled state.
    StepFrames(20, 0.05f);
    EXPECT_EQ(hidden, 1) << "the hide's routine calls back once the tree settles, shown";
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(control->IsShown());
    EXPECT_TRUE(extra->ActiveSelf()) << "the settled state is shown, so nothing is switched off";
    EXPECT_TRUE(control->GetGameObject()->ActiveSelf());
    // A further second proves that neither callback is repeated.
    StepFrames(20, 0.05f);
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(shown, 1);
}

TEST_F(GUIControlTest, ShowImmediatelyCallsBackWithinTheCall) {
    GUIControl* control = MakeControl();
    int shown = 0;
    // No frame is stepped in this test, so everything checked below has to be done before Show
    // returns.
    control->Show(Count(shown), true, true);
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(TweenOf(control)->IsRun());
    EXPECT_FLOAT_EQ(TweenOf(control)->Factor(), 1.0f);
    EXPECT_EQ(control->GetTransform()->LocalScale(), Vector3::one);
}

TEST_F(GUIControlTest, HideImmediatelySwitchesOffTheExtraObjectsButNotItself) {
    GUIControl* control = MakeControl();
    GameObject* extra = GameObject::Create("Extra");
    control->deactivateOnHideObjects.push_back(extra);
    control->ShowImmediately();
    int hidden = 0;
    // Unlike a hide that settles over frames, the immediate form leaves the control's own object
    // active although its scale is zero.
    control->Hide(Count(hidden), true, true);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(extra->ActiveSelf());
    EXPECT_EQ(control->GetTransform()->LocalScale(), Vector3::zero);
    EXPECT_TRUE(control->GetGameObject()->ActiveSelf()) << "even at zero scale";
}

TEST_F(GUIControlTest, SettledHideCallsBackThenSwitchesOffACollapsedControl) {
    GUIControl* control = MakeControl();
    GameObject* extra = GameObject::Create("Extra");
    control->deactivateOnHideObjects.push_back(extra);
    control->ShowImmediately();
    bool extraActiveInCallback = false;
    int hidden = 0;
    // The callback records whether the extra object is still active, which pins the order:
    // callback first, then the extra objects, then the control's own object.
    control->Hide(GUIControlCallback([&](GUIControl&) {
        ++hidden;
        extraActiveInCallback = extra->ActiveSelf();
    }));
    StepFrames(20, 0.05f);
    EXPECT_EQ(hidden, 1);
    EXPECT_TRUE(extraActiveInCallback) << "objects are switched off after the callback";
    EXPECT_FALSE(extra->ActiveSelf());
    EXPECT_FALSE(control->GetGameObject()->ActiveSelf()) << "collapsed to zero scale";

    int shown = 0;
    // The control's object is inactive at this point. Show has to switch it and the extra object
    // on within the call, before any frame runs, or the tween could not advance.
    control->Show(Count(shown));
    EXPECT_TRUE(control->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(extra->ActiveSelf());
    StepFrames(20, 0.05f);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(control->IsShown());
}

TEST_F(GUIControlTest, ARunningTweenLeftOutOfTheScreenTestDoesNotHoldTheShownState) {
    GUIControl* control = MakeControl();
    GameObject* spinner = GameObject::Create("Spinner");
    control->tweensData.push_back(MakeEntry(spinner, 1.0f));
    Tweener* looping = TweenOf(control, 1);
    control->ShowImmediately();
    // A looping tween never settles, so without the exclusion below the control could not count as
    // shown for as long as it runs.
    looping->style = Style::Loop;
    looping->Play(true);
    EXPECT_FALSE(control->IsShown());
    // No frame passes between the two checks, so the flag has to take effect on the very next
    // query.
    looping->SetNotUsedForScreenAnimatingCondition(true);
    EXPECT_TRUE(control->IsShown());
    EXPECT_FALSE(control->IsAnimating());
}

TEST_F(GUIControlTest, EntryDelaysVaryWithinHalfTheVarianceEitherWay) {
    GameObject* object = GameObject::Create("Panel");
    auto* control = object->AddComponent<GUIControl>();
    // Twelve entries draw their offsets independently. Each has an object of its own, so every
    // tween can be followed separately.
    for (int i = 0; i < 12; ++i) {
        GameObject* part = GameObject::Create("Part " + std::to_string(i));
        GUIControl::TweenData entry = MakeEntry(part, 1.0f);
        // A variance of 0.1 means up to 0.05 either way, so an entry's own delay lies between 0.15
        // and 0.25 s. The extra delay of 0.3 s is added on top for all entries.
        entry.showDelay = 0.2f;
        entry.showDelayVariance = 0.1f;
        control->tweensData.push_back(entry);
    }
    const float extraDelay = 0.3f;
    control->Show(GUIControlCallback(), false, extraDelay, true);

    constexpr float kFrame = 0.01f;
    // The value -1 marks a tween not yet seen moving. One that never starts keeps it and fails the
    // lower bound below.
    std::vector<float> starts(control->tweensData.size(), -1.0f);
    for (int frame = 1; frame <= 100; ++frame) {
        StepFrame(kFrame);
        for (size_t i = 0; i < starts.size(); ++i)
            if (starts[i] < 0.0f && TweenOf(control, i)->Factor() > 0.0f) starts[i] = frame * kFrame;
    }
    // The delay counts from the first frame after the call and ends within a frame.
    for (size_t i = 0; i < starts.size(); ++i) {
        SCOPED_TRACE(i);
        // With 0.01 s frames the allowed starts run from 0.46 to 0.57 s, well inside the one
        // second stepped. The 1e-4 only absorbs float rounding.
        EXPECT_GE(starts[i], 0.15f + extraDelay + kFrame - 1e-4f);
        EXPECT_LE(starts[i], 0.25f + extraDelay + 2 * kFrame + 1e-4f);
    }
    auto [earliest, latest] = std::minmax_element(starts.begin(), starts.end());
    EXPECT_GT(*latest - *earliest, 2 * kFrame) << "each entry draws its own offset";
}

// A show under an inactive parent sets the end states at once and never calls back (regression: it did);
// a hide there is an immediate hide, which does.
TEST_F(GUIControlTest, UnderAnInactiveParentStatesAreSetAtOnceAndOnlyTheHideCallsBack) {
    GameObject* parent = GameObject::Create("Screen");
    GUIControl* control = MakeControl();
    // The control is attached while the parent is still active. Its own object stays switched on
    // and only the parent is switched off, which is the case that Show and Hide must recognise.
    control->GetTransform()->SetParent(parent->GetTransform());
    parent->SetActive(false);

    int shown = 0, hidden = 0;
    control->Show(Count(shown));
    EXPECT_EQ(shown, 0);
    EXPECT_TRUE(TweenOf(control)->IsEndStateSet());
    EXPECT_EQ(control->GetTransform()->LocalScale(), Vector3::one);

    control->Hide(Count(hidden));
    EXPECT_EQ(hidden, 1);
    EXPECT_TRUE(TweenOf(control)->IsBeginStateSet());
    // Reactivating the parent and stepping a second would bring out a show callback that had
    // merely been postponed.
    parent->SetActive(true);
    StepFrames(20, 0.05f);
    EXPECT_EQ(shown, 0) << "no late call either";
}

TEST_F(GUIControlTest, UnsetEntriesAreSkippedWithAnError) {
    GUIControl* control = MakeControl("Booster");
    // Default entries have neither a tween nor a child control set. Show and Hide each go through
    // both lists, which is why each message is expected twice.
    control->tweensData.push_back({});
    control->controlsData.push_back({});
    lang::LogCapture log;
    control->Show();
    control->Hide();
    EXPECT_EQ(log.Count("Booster: Tween on GUIControl component not set!"), 2u);
    EXPECT_EQ(log.Count("Booster: Child control on GUIControl component not set!"), 2u);
    StepFrames(20, 0.05f);
    EXPECT_TRUE(control->IsHidden()) << "the set entry still ran";
}

// A parent's duration is the longest of its entries, not their sum. Its own tween shows in 0.1 +
// 0.5 * 2 = 1.1 s and the child in 1.25 s, so the child decides.
TEST_F(GUIControlTest, ParentWaitsForItsChildrenAndAddsTheirDurations) {
    GUIControl* parent = MakeControl("Parent", 0.5f);
    parent->tweensData[0].showDelay = 0.1f;
    parent->tweensData[0].showDurationScale = 2.0f;
    parent->tweensData[0].hideDurationScale = 0.5f;
    GUIControl* child = MakeControl("Child", 0.5f);
    GUIControl::ControlData entry;
    entry.control = child;
    entry.showDelay = 0.75f;
    entry.hideDelay = 0.5f;
    parent->controlsData.push_back(entry);

    EXPECT_FLOAT_EQ(parent->ShowDuration(), 1.25f);  // the child: 0.75 + 0.5
    EXPECT_FLOAT_EQ(parent->HideDuration(), 1.0f);   // the child: 0.5 + 0.5; the own tween 0.25

    int shown = 0;
    parent->Show(Count(shown));
    // The total of 1.2 s lies between the end of the parent's tween at 1.1 s and the child's at
    // 1.25 s. Changing a delay or duration above can close this narrow window.
    StepFrames(24, 0.05f);
    EXPECT_TRUE(TweenOf(parent)->IsEndStateSet());
    EXPECT_FALSE(child->IsShown());
    EXPECT_EQ(shown, 0) << "the child is still showing";
    StepFrames(20, 0.05f);
    EXPECT_TRUE(child->IsShown());
    EXPECT_EQ(shown, 1);

    child->notUsedForScreenAnimatingCondition = true;
    child->Hide();
    EXPECT_TRUE(parent->IsShown()) << "a child left out of the test does not count";
}

TEST_F(GUIControlTest, PollOnRealTimeFinishesWhileGameTimeStands) {
    // Each round makes a control of its own, and the two differ only in the clock that the poll
    // uses.
    for (bool realTime : {true, false}) {
        SCOPED_TRACE(realTime ? "real-time poll" : "game-time poll");
        GUIControl* control = MakeControl(realTime ? "Real" : "Scaled");
        control->isAnimatingIgnoreTimeScale = realTime;
        // The previous round left the time scale at 0, so it is set back before the next control
        // is shown.
        engine::Time::SetTimeScale(1.0f);
        control->ShowImmediately();
        engine::Time::SetTimeScale(0.0f);  // the game is paused; the tweens run on the unscaled clock
        int hidden = 0;
        control->Hide(Count(hidden));
        StepFrames(30, 0.05f);
        // The tween reaches its begin state in both rounds. Only the callback tells them apart,
        // since a poll on game time makes no progress while the scale is 0.
        EXPECT_TRUE(control->IsHidden());
        EXPECT_EQ(hidden, realTime ? 1 : 0);
    }
}

}  // namespace
}  // namespace legacy_ui::testing

// The tween base on the engine's manual clock: runs, styles, delays, callbacks, rest states and the
// finish-handler swaps a screen transition makes.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "legacy_ui/tweens/TweenPosition.h"
#include "legacy_ui/tweens/TweenScale.h"
#include "platform/engine/time/Time.h"
#include "tests/legacy_ui/tweens/TweenTesting.h"

namespace legacy_ui::testing {
namespace {

using engine::GameObject;

// Holds the counter by reference, so the counter must outlive each run that can call it. Each call
// wraps a new lambda, so two results for the same counter are different handlers when it comes to
// removal.
TweenCallback Count(int& counter) {
    return TweenCallback([&counter](ITweener&) { ++counter; });
}

// ================================================================================================
// One run
// ================================================================================================

TEST_F(TweenTest, OnceRunSamplesThenStopsThenCallsFinishHandlersThenTheFinishCall) {
    Journal journal;
    ProbeTween* tween = MakeProbe(0.5f);
    tween->journal = &journal;
    tween->AddOnFinishedDelegate(TweenCallback([&](ITweener& t) {
        journal.push_back(std::string("finished, running: ") + (t.IsRun() ? "yes" : "no"));
    }));
    tween->invokeWhenFinished.toDo = [&] { journal.push_back("finish call"); };
    tween->Play(true);

    // A duration of 0.5 s gives 2 per second, so each 0.125 s step adds 0.25: 0.5 after two steps
    // and 1 after four. These values are exact in binary, so no rounding carries the factor past 1
    // early.
    StepFrames(2, 0.125f);
    EXPECT_FLOAT_EQ(tween->Factor(), 0.5f);
    StepFrames(2, 0.125f);
    EXPECT_FLOAT_EQ(tween->Factor(), 1.0f);
    EXPECT_TRUE(tween->IsRun()) << "landing exactly on 1 does not finish the run";

    journal.clear();
    // The fifth step would reach 1.25. Going past 1, not reaching it, is what ends a Once run.
    StepFrame(0.125f);
    EXPECT_EQ(journal, (Journal{"sample finished", "finished, running: no", "finish call"}));
    ASSERT_FALSE(tween->samples.empty());
    EXPECT_FLOAT_EQ(tween->samples.back().eased, 1.0f) << "the overshoot is clamped before sampling";
    EXPECT_TRUE(tween->samples.back().runningWhileSampled) << "the finished sample comes before the stop";
    EXPECT_TRUE(tween->IsEndStateSet());

    journal.clear();
    StepFrames(3, 0.125f);
    EXPECT_TRUE(journal.empty()) << "a stopped tween does not advance";
}

class Receiver : public engine::Behaviour {
  public:
    int hits = 0;
    // Makes the method callable by string; the name given in the finish call must match this one
    // exactly.
    Receiver() { RegisterMethod("Hit", &Receiver::Hit); }
    void Hit() { ++hits; }
};

TEST_F(TweenTest, FinishCallPrefersTheNamedMethodOverTheCallback) {
    auto* receiver = GameObject::Create("Receiver")->AddComponent<Receiver>();
    int toDoCalls = 0;
    ProbeTween* tween = MakeProbe(0.25f);
    tween->invokeWhenFinished.script = receiver;
    tween->invokeWhenFinished.method = "Hit";
    tween->invokeWhenFinished.toDo = [&] { ++toDoCalls; };
    tween->Play(true);
    // At 0.25 s each step adds 0.5, so the factor goes 0.5, 1, and the third step passes the end
    // and finishes.
    StepFrames(3, 0.125f);
    EXPECT_EQ(receiver->hits, 1);
    EXPECT_EQ(toDoCalls, 0);

    // With the script gone the callback runs instead.
    engine::Object::DestroyImmediate(receiver->GetGameObject());
    // The finished run left the factor at 1, so playing backward needs no reset: 0.5, 0, then past
    // 0 in the third step, which finishes the run at the other end.
    tween->Play(false);
    StepFrames(3, 0.125f);
    EXPECT_EQ(toDoCalls, 1);
}

TEST_F(TweenTest, FinishCallWithNothingToCallClearsATriggerRecord) {
    InvokeData data;
    data.method = "Hit";
    // Only the method name is filled in, with no script and no callback, so Call has nothing to
    // run and returns false. This flag decides whether the failed call also empties the record.
    data.isTrigger = true;
    EXPECT_FALSE(data.Call());
    EXPECT_TRUE(data.method.empty());

    InvokeData kept;
    kept.method = "Hit";
    EXPECT_FALSE(kept.Call());
    EXPECT_EQ(kept.method, "Hit") << "a record that is no trigger keeps its data";
}

// Regression: a finish handler that destroys its tween at once must not leave the step running on freed
// memory.
TEST_F(TweenTest, FinishHandlerMayDestroyTheTweenOnTheSpot) {
    int finishCalls = 0;
    ProbeTween* tween = MakeProbe(0.125f);
    // ITweener is not itself an engine Object, so the handler needs a dynamic_cast to cross to the
    // component's other base before destroying it.
    tween->AddOnFinishedDelegate(TweenCallback(
        [](ITweener& t) { engine::Object::DestroyImmediate(dynamic_cast<engine::Object*>(&t)); }));
    tween->invokeWhenFinished.toDo = [&] { ++finishCalls; };
    tween->Play(true);
    // The factor lands on 1 in the first step and the handler runs in the second. The third step
    // checks that the engine no longer updates the destroyed tween.
    StepFrames(3, 0.125f);
    // The finish call comes after the handlers, so a tween that is gone by then must not reach it.
    EXPECT_EQ(finishCalls, 0);
    // Only the component was destroyed. Its object must still be found here, as the result of Find
    // is dereferenced.
    EXPECT_EQ(GameObject::Find("Probe")->GetComponent<ProbeTween>(), nullptr);
}

// ================================================================================================
// Styles
// ================================================================================================

struct WrapCase {
    const char* name;
    Style style;
    bool reversed;
    // Seconds for each frame; with the test's duration of 1 s they are also the distances the
    // factor moves.
    std::vector<float> steps;
    std::vector<float> factors;  ///< after each step
};

TEST_F(TweenTest, LoopWrapsAndPingPongTurnsInBothDirections) {
    // Past an end, Loop carries the excess over to the other end, while PingPong reflects it and
    // turns. Forward, 0.98 + 0.05 = 1.03 becomes 0.03 for a loop and 0.97 for a ping-pong, which
    // then falls by 0.5 to 0.47. Reversed runs start at 1: 0.02 - 0.05 = -0.03 becomes 0.97 for a
    // loop and 0.03 for a ping-pong.
    const WrapCase cases[] = {
        {"loop forward", Style::Loop, false, {0.98f, 0.05f}, {0.98f, 0.03f}},
        {"loop reversed", Style::Loop, true, {0.98f, 0.05f}, {0.02f, 0.97f}},
        {"ping-pong forward", Style::PingPong, false, {0.98f, 0.05f, 0.5f}, {0.98f, 0.97f, 0.47f}},
        {"ping-pong reversed", Style::PingPong, true, {0.98f, 0.05f, 0.5f}, {0.02f, 0.03f, 0.53f}},
        // Reversed from 1: down to 0, up to 1, down again.
        {"ping-pong round trip",
         Style::PingPong,
         true,
         {0.75f, 0.5f, 0.5f, 0.5f, 0.5f},
         {0.25f, 0.25f, 0.75f, 0.75f, 0.25f}},
    };
    for (const WrapCase& c : cases) {
        SCOPED_TRACE(c.name);
        ProbeTween* tween = MakeProbe(1.0f, c.style, c.name);
        // Direction comes first, because ResetTween puts the factor at the start for the current
        // direction: 0 forward, 1 reversed.
        tween->SetIsReversed(c.reversed);
        tween->ResetTween();
        tween->Play(!c.reversed);
        for (size_t i = 0; i < c.steps.size(); ++i) {
            SCOPED_TRACE(i);
            StepFrame(c.steps[i]);
            // Sums such as 0.98 + 0.05 are not exact in float, hence the tolerance.
            EXPECT_NEAR(tween->Factor(), c.factors[i], 1e-5f);
            EXPECT_TRUE(tween->IsRun()) << "repeating styles never stop by themselves";
        }
        // A repeating tween never ends, and all cases share one engine, so it would go on sampling
        // through the later cases.
        tween->SetEnabled(false);
    }
}

TEST_F(TweenTest, TweenFollowsTheScaledClockUnlessItIgnoresTimeScale) {
    engine::Time::SetTimeScale(0.5f);
    ProbeTween* scaled = MakeProbe(1.0f, Style::Once, "Scaled");
    scaled->ignoreTimeScale = false;
    // Leaves ignoreTimeScale at its default, which is expected to be the unscaled clock.
    ProbeTween* unscaled = MakeProbe(1.0f, Style::Once, "Unscaled");
    scaled->Play(true);
    unscaled->Play(true);
    // 0.25 s pass on the real clock but only 0.125 s on the scaled one, and at a duration of 1 s
    // the factors equal those times.
    StepFrames(2, 0.125f);
    EXPECT_FLOAT_EQ(scaled->Factor(), 0.125f);
    EXPECT_FLOAT_EQ(unscaled->Factor(), 0.25f);
}

// ================================================================================================
// Rate and delay
// ================================================================================================

TEST_F(TweenTest, RateFollowsDurationAndScaleAndDirection) {
    struct Case {
        float duration, scaleDuration;
        bool reversed;
        float rate;
    };
    // The rate is 1 / (duration x scaleDuration), negative when reversed: 2 x 0.5 = 1 gives 1, and
    // 0.5 x 1 reversed gives -2. A product of zero or less gives 10000 with the same sign rule
    // instead of a division.
    const Case cases[] = {
        {2.0f, 0.5f, false, 1.0f},      {0.5f, 1.0f, true, -2.0f},     {0.0f, 1.0f, false, 10000.0f},
        {-1.0f, 1.0f, false, 10000.0f}, {1.0f, 0.0f, true, -10000.0f},
    };
    // One probe serves all rows, so the rate has to follow plain field writes with no reset or
    // Play between them.
    ProbeTween* tween = MakeProbe();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.duration << " x " << c.scaleDuration);
        tween->duration = c.duration;
        tween->scaleDuration = c.scaleDuration;
        tween->SetIsReversed(c.reversed);
        EXPECT_FLOAT_EQ(tween->AmountPerDelta(), c.rate);
    }
}

TEST_F(TweenTest, ZeroDurationFinishesInTheFirstStep) {
    int finished = 0;
    ProbeTween* tween = MakeProbe(0.0f);
    tween->AddOnFinishedDelegate(Count(finished));
    tween->Play(true);
    // At 10000 per second even one default frame of 1/60 s moves the factor far beyond 1, so the
    // run ends without a step that only lands on the end.
    StepFrame();
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(tween->IsEndStateSet());
}

TEST_F(TweenTest, ChangingTheDurationDropsAPingPongTurn) {
    ProbeTween* tween = MakeProbe(1.0f, Style::PingPong);
    tween->Play(true);
    // 1.25 s carries the factor past 1, where it reflects to 0.75 and the rate turns from 1 to -1.
    StepFrame(1.25f);
    EXPECT_LT(tween->AmountPerDelta(), 0.0f) << "turned at the end";
    // The new duration makes the rate be worked out again as 1 / 0.5 = 2. Its sign then comes from
    // the tween's direction setting, so the turn is lost.
    tween->duration = 0.5f;
    EXPECT_FLOAT_EQ(tween->AmountPerDelta(), 2.0f);
}

TEST_F(TweenTest, DelayIsAppliedOncePerArming) {
    ProbeTween* tween = MakeProbe(1.0f);
    // On an active object this both arms the delay and starts the forward run; no Play follows.
    tween->SetEndState(0.5f, nullptr);
    std::vector<float> factors;
    auto step = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            StepFrame(0.25f);
            factors.push_back(tween->Factor());
        }
    };
    // The first two steps use up the 0.5 s delay without moving the factor; then each step adds
    // 0.25.
    step(4);
    EXPECT_EQ(factors, (std::vector<float>{0.0f, 0.0f, 0.25f, 0.5f}));

    factors.clear();
    tween->Play(false);  // turning round does not arm the delay again
    step(1);
    EXPECT_EQ(factors, (std::vector<float>{0.25f}));

    factors.clear();
    tween->SetBeginState(0.5f, nullptr);  // a new arming waits again
    step(3);
    EXPECT_EQ(factors, (std::vector<float>{0.25f, 0.25f, 0.0f}));

    factors.clear();
    // SetDelay arms the wait as well, so the Play below holds still for one step of 0.25 s. The
    // factor starts from 0, where the backward run has just landed.
    tween->SetDelay(0.25f);
    tween->Play(true);
    step(3);
    EXPECT_EQ(factors, (std::vector<float>{0.0f, 0.25f, 0.5f}));
}

// ================================================================================================
// Progress-point callbacks
// ================================================================================================

struct CrossingCase {
    const char* name;
    Style style;
    bool reversed;
    // A point on the 0 to 1 progress, not seconds.
    float time;
    std::vector<float> steps;
    // Zero-based indices into the steps, one entry per call, so both a missing and a repeated call
    // show up.
    std::vector<int> firedAtSteps;
};

TEST_F(TweenTest, TimedCallbackFiresOnlyWhenTheProgressCrossesItGoingForward) {
    // A callback fires only if the factor was below its point before the step and is above it
    // after, so landing on 0.5 and leaving it next step fires in neither. The loop goes 0.375,
    // 0.75 (fires, step 1), 0.125, 0.5 (lands), 0.875, 0.25, 0.625 (fires, step 6). For a point at
    // 1, the step from 0.8 to 1.2 counts, so crossings are judged on the factor before it is
    // clamped.
    const CrossingCase cases[] = {
        {"crossed", Style::Once, false, 0.5f, {0.3f, 0.3f, 0.3f}, {1}},
        {"landed on", Style::Once, false, 0.5f, {0.25f, 0.25f, 0.25f, 0.25f}, {}},
        {"reversed", Style::Once, true, 0.5f, {0.3f, 0.3f, 0.3f, 0.3f}, {}},
        {"at 1, landed on", Style::Once, false, 1.0f, {0.5f, 0.5f, 0.5f}, {}},
        {"at 1, overshot in the finishing step", Style::Once, false, 1.0f, {0.4f, 0.4f, 0.4f}, {2}},
        {"looping, once per crossing",
         Style::Loop,
         false,
         0.5f,
         {0.375f, 0.375f, 0.375f, 0.375f, 0.375f, 0.375f, 0.375f},
         {1, 6}},
    };
    for (const CrossingCase& c : cases) {
        SCOPED_TRACE(c.name);
        ProbeTween* tween = MakeProbe(1.0f, c.style, c.name);
        std::vector<int> fired;
        int step = 0;
        // Takes the step index by reference, so each call records the step then in progress; a
        // copy would record 0 every time.
        tween->AddTimedCallback("point", c.time, TweenCallback([&, tween](ITweener& t) {
                                    // The tween is converted to ITweener* first, since that base
                                    // may lie at another address inside the object.
                                    EXPECT_EQ(&t, static_cast<ITweener*>(tween));
                                    EXPECT_TRUE(t.IsRun());
                                    fired.push_back(step);
                                }));
        tween->SetIsReversed(c.reversed);
        tween->ResetTween();
        tween->Play(!c.reversed);
        for (step = 0; step < static_cast<int>(c.steps.size()); ++step) StepFrame(c.steps[step]);
        EXPECT_EQ(fired, c.firedAtSteps);
        // The callback refers to locals of this loop pass. A tween that is still running, such as
        // one that landed exactly on 1, must not reach it in a later case.
        tween->SetEnabled(false);
    }
}

TEST_F(TweenTest, TimedCallbackRegistrationKeepsTheFirstEntryPerKey) {
    ProbeTween* tween = MakeProbe();
    int x = 0, y = 0;
    // Of these six calls two leave an entry: the first "a" and the first SetTimedCallback. A key
    // already in use, an empty key and a null callback are ignored.
    tween->AddTimedCallback("a", 0.3f, Count(x));
    tween->AddTimedCallback("a", 0.6f, Count(y));
    tween->AddTimedCallback("", 0.5f, Count(y));
    tween->AddTimedCallback("b", 0.5f, nullptr);
    // Has no key argument, so it stores under one fixed default key. That is why the second such
    // call, at 0.4, is dropped as a duplicate.
    tween->SetTimedCallback(0.2f, Count(x));
    tween->SetTimedCallback(0.4f, Count(y));

    auto keysAndTimes = [&] {
        std::vector<std::pair<std::string, float>> out;
        for (const auto& [key, entry] : tween->TimedCallbacks()) out.emplace_back(key, entry.time);
        return out;
    };
    using List = std::vector<std::pair<std::string, float>>;
    EXPECT_EQ(keysAndTimes(), (List{{"a", 0.3f}, {Tweener::kOldVersionDefaultKey, 0.2f}}));

    // A null callback here removes the entry under the default key, whatever time is passed.
    tween->SetTimedCallback(0.0f, nullptr);
    tween->RemoveTimedCallback("missing");
    EXPECT_EQ(keysAndTimes(), (List{{"a", 0.3f}}));

    tween->Play(true);
    StepFrame(0.5f);
    // Two entries counted into x. Only "a" at 0.3 is left, so 1 also shows that the removed one at
    // 0.2 did not fire.
    EXPECT_EQ(x, 1);
    EXPECT_EQ(y, 0);
}

TEST_F(TweenTest, TimedCallbackMayChangeTheListWhileItRuns) {
    ProbeTween* tween = MakeProbe();
    int later = 0, added = 0;
    tween->AddTimedCallback("clear", 0.1f,
                            TweenCallback([tween](ITweener&) { tween->ClearAllTimedCallbacks(); }));
    tween->AddTimedCallback("later", 0.2f, Count(later));
    tween->Play(true);
    // The step from 0 to 0.5 crosses both 0.1 and 0.2. The first callback empties the list it is
    // being called from, so the walk must not rely on an entry or iterator that a callback may
    // have removed.
    StepFrame(0.5f);
    EXPECT_EQ(later, 0) << "cleared by the first callback of the same step";

    tween->AddTimedCallback("add", 0.6f, TweenCallback([&, tween](ITweener&) {
                                tween->AddTimedCallback("added", 0.7f, Count(added));
                            }));
    // The step from 0.5 to 0.75 crosses 0.6 and also 0.7, the point that the first callback adds.
    StepFrame(0.25f);
    EXPECT_EQ(added, 1) << "an entry added during the walk is reached in the same step";
}

// ================================================================================================
// Rest states
// ================================================================================================

TEST_F(TweenTest, RestStateOnAnInactiveObjectIsSetAtOnceAndCallsBack) {
    struct Case {
        const char* name;
        bool toEnd;
        bool parentInactive;  ///< else the object itself is inactive
    };
    const Case cases[] = {
        {"end, object off", true, false},
        {"end, parent off", true, true},
        {"begin, object off", false, false},
        {"begin, parent off", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* object = GameObject::Create(c.name);
        auto* tween = object->AddComponent<ProbeTween>();  // awake, so switched off, as scene tweens are
        if (c.parentInactive) {
            GameObject* parent = GameObject::Create("Parent");
            // Here the object's own active flag stays on and only its parent is off, so the tween
            // has to judge by the whole hierarchy.
            object->GetTransform()->SetParent(parent->GetTransform());
            parent->SetActive(false);
        } else {
            object->SetActive(false);
        }
        // Starts each case at the end opposite to its target: a case going to the end is first put
        // back to the beginning. A call that did nothing would then fail the factor check.
        tween->SetEndStateImmediately();
        if (c.toEnd) tween->SetBeginStateImmediately();
        // Drops the samples of the setup, so the count of one below belongs to the call being
        // tested.
        tween->samples.clear();

        std::vector<const ITweener*> calledWith;
        TweenCallback callback([&](ITweener& t) { calledWith.push_back(&t); });
        // No frame is stepped after this call, so on an inactive object the 0.2 s delay has to be
        // ignored.
        if (c.toEnd)
            tween->SetEndState(0.2f, callback);
        else
            tween->SetBeginState(0.2f, callback);

        EXPECT_EQ(calledWith, (std::vector<const ITweener*>{tween})) << "called back before returning";
        EXPECT_FLOAT_EQ(tween->Factor(), c.toEnd ? 1.0f : 0.0f);
        ASSERT_EQ(tween->samples.size(), 1u);
        EXPECT_TRUE(tween->samples[0].isFinished);
        EXPECT_FALSE(tween->IsRun());
        EXPECT_TRUE(c.toEnd ? tween->IsEndStateSet() : tween->IsBeginStateSet());
    }
}

TEST_F(TweenTest, EndStateOnAnActiveObjectReplacesTheFinishHandlersAndWaitsForTheDelay) {
    int earlier = 0, callback = 0;
    ProbeTween* tween = MakeProbe(0.5f);
    tween->AddOnFinishedDelegate(Count(earlier));
    tween->SetEndState(0.25f, Count(callback));
    EXPECT_EQ(callback, 0);
    EXPECT_TRUE(tween->IsRun());

    // Two steps of 0.125 s use up the 0.25 s delay. The next four add 0.25 each and land on 1, and
    // the step after them passes 1 and runs the callback.
    StepFrames(2, 0.125f);
    EXPECT_FLOAT_EQ(tween->Factor(), 0.0f) << "still waiting";
    StepFrames(4, 0.125f);
    EXPECT_FLOAT_EQ(tween->Factor(), 1.0f);
    EXPECT_EQ(callback, 0);
    StepFrame(0.125f);
    EXPECT_EQ(callback, 1);
    EXPECT_EQ(earlier, 0) << "replaced by the callback";
    StepFrames(4, 0.125f);
    EXPECT_EQ(callback, 1);
}

TEST_F(TweenTest, PlayAfterAFinishedRunFinishesAgainAtOnce) {
    int finished = 0;
    ProbeTween* tween = MakeProbe(0.25f);
    tween->AddOnFinishedDelegate(Count(finished));
    tween->Play(true);
    StepFrames(3, 0.125f);
    ASSERT_EQ(finished, 1);
    // Play does not rewind: the factor is still 1, so the next step passes the end and the
    // handlers run again.
    tween->Play(true);
    StepFrame(0.125f);
    EXPECT_EQ(finished, 2);
}

TEST_F(TweenTest, FinishHandlersAreRemovedByIdentity) {
    int a = 0, b = 0;
    // Kept in a variable because removal needs this very callback or a copy of it.
    TweenCallback first = Count(a);
    ProbeTween* tween = MakeProbe(0.125f);
    tween->AddOnFinishedDelegate(first);
    tween->AddOnFinishedDelegate(Count(b));
    tween->RemoveOnFinishedDelegate(Count(a));  // another callable: not the same handler
    // Removing null must leave the list as it is.
    tween->RemoveOnFinishedDelegate(nullptr);
    tween->Play(true);
    StepFrames(2, 0.125f);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);

    tween->RemoveOnFinishedDelegate(first);
    // Puts the factor back to 0, so the second run takes the same two steps. Handlers stay
    // registered after a run, which is why b counts again.
    tween->ResetTween();
    tween->Play(true);
    StepFrames(2, 0.125f);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
}

// ================================================================================================
// A cover-and-uncover transition: finish handlers swap themselves inside the finish callbacks.
// ================================================================================================

class CoverTransition : public engine::Behaviour {
  public:
    GameObject* model = nullptr;
    TweenScale* scale = nullptr;
    TweenPosition* position = nullptr;
    int covered = 0, uncovered = 0;

    void DecreaseScale() {
        model->SetActive(true);
        scale->AddOnFinishedDelegate(CoverHandler());
        scale->ResetTween();
        scale->Play(true);
        // The reset before Play still follows the old direction, which after an earlier transition
        // is backward and leads to 1. This one follows the forward direction just set and puts the
        // factor at 0; without it a second transition would finish at once.
        scale->ResetTween();
        position->Play(true);
    }
    // Built anew on each call, yet removal finds the earlier one: callbacks made from an object
    // and a member function match by that pair, unlike the lambdas that Count wraps.
    TweenCallback CoverHandler() { return TweenCallback(this, &CoverTransition::CoverFinished); }
    TweenCallback UncoverHandler() { return TweenCallback(this, &CoverTransition::UncoverFinished); }

  private:
    void CoverFinished(ITweener&) {
        ++covered;
        // Runs inside the finish callbacks of the scale tween. The handler added next must not be
        // called in this same round, or the model would be uncovered in the step that covered it.
        scale->RemoveOnFinishedDelegate(CoverHandler());
        scale->AddOnFinishedDelegate(UncoverHandler());
        scale->ResetTween();
        scale->Play(false);
        // Play(false) has just turned the tween, so this reset puts the factor at 1. The reset
        // above, still forward, left it at 0, from where a backward run would end in its first
        // step.
        scale->ResetTween();
        position->Play(false);
    }
    void UncoverFinished(ITweener&) {
        // Taken off again so that the next transition starts with no handlers and does not uncover
        // twice.
        scale->RemoveOnFinishedDelegate(UncoverHandler());
        model->SetActive(false);
        ++uncovered;
    }
};

TEST_F(TweenTest, CoverAndUncoverRunsEachHandlerOncePerTransition) {
    auto* transition = GameObject::Create("Transition")->AddComponent<CoverTransition>();
    GameObject* model = GameObject::Create("Model");
    model->GetTransform()->SetParent(transition->GetTransform());
    // The model is already inactive when it gets its tweens, so its activation is left to the
    // transition.
    model->SetActive(false);
    transition->model = model;
    transition->scale = model->AddComponent<TweenScale>();
    transition->scale->duration = 0.5f;
    transition->position = model->AddComponent<TweenPosition>();
    transition->position->duration = 0.5f;

    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        transition->DecreaseScale();
        EXPECT_TRUE(model->ActiveSelf());
        // Stops at the step in which the cover handler ran, so the checks below see the state
        // right after the swap. The limit of 40 steps, 2 s for a 0.5 s tween, keeps a broken run
        // from looping forever.
        for (int i = 0; i < 40 && transition->covered < run; ++i) StepFrame(0.05f);
        ASSERT_EQ(transition->covered, run);
        EXPECT_EQ(transition->uncovered, run - 1) << "the new handler waits for the backward run";
        EXPECT_TRUE(transition->scale->IsRun());
        EXPECT_FLOAT_EQ(transition->scale->Factor(), 1.0f) << "the backward run starts at the end";

        StepFrames(40, 0.05f);
        EXPECT_EQ(transition->covered, run);
        EXPECT_EQ(transition->uncovered, run);
        EXPECT_FALSE(model->ActiveSelf());
        EXPECT_EQ(transition->scale->OnFinished().Count(), 0u);
        EXPECT_EQ(model->GetTransform()->LocalScale(), engine::Vector3::zero);
    }
}

// ================================================================================================
// Clocks of the wait timer and the real-time base
// ================================================================================================

TEST_F(TweenTest, WaitTimerRunsOnTheScaledClock) {
    engine::Time::SetTimeScale(0.5f);
    ProbeTween* tween = MakeProbe();
    int calls = 0;
    // The tween is never played, so the timer must count without a run. The action returns true,
    // as calls is at least 1 by then, and eight more steps must not call it again.
    tween->RunWaitTimer(1.0f, WaitAction([&] { return ++calls > 0; }));
    // Seven steps are 1.75 real seconds but 0.875 scaled ones; the eighth brings exactly 1, and
    // reaching the time is enough.
    StepFrames(7, 0.25f);
    EXPECT_EQ(calls, 0);
    StepFrame(0.25f);
    EXPECT_EQ(calls, 1) << "1 scaled second is 2 real seconds at time scale 0.5";
    StepFrames(8, 0.25f);
    EXPECT_EQ(calls, 1);

    tween->RunWaitTimer(0.5f, WaitAction([&] { return ++calls > 0; }));
    // Discards the pending action, not just the time counted: the eight steps below give a full
    // scaled second, twice the wait.
    tween->ResetWaitTimer();
    StepFrames(8, 0.25f);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, RealDeltaClockCarriesWhatItCutsAndCapsLongGaps) {
    ProbeTween* tween = MakeProbe();
    tween->Play(true);  // enabling restarts the clock
    double total = 0.0;
    for (int i = 0; i < 60; ++i) {
        // Moves the clock without running a frame, so the explicit call below is the only reader
        // and gets the whole gap.
        Clock().Advance(1.0 / 60.0);
        // 1/60 s is 0.016666..., so the first call returns 0.01666 and keeps about 0.0000067; the
        // next then has 0.0166733 and returns 0.01667. Without the carry, 60 calls would lose
        // about 0.0004 s, far outside the tolerance below.
        float delta = tween->UpdateRealDeltaTime();
        double steps = delta * 100000.0;
        EXPECT_NEAR(steps, std::round(steps), 0.01) << "whole 0.00001 s";
        total += delta;
    }
    EXPECT_NEAR(total, 1.0, 2e-5) << "nothing lost to the cuts";
    Clock().Advance(3.0);
    EXPECT_FLOAT_EQ(tween->UpdateRealDeltaTime(), 1.0f);
}

}  // namespace
}  // namespace legacy_ui::testing

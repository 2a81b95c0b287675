/*
 * Checks the tweening library by building tweens and sequences on a small running engine, stepping
 * it frame by frame and comparing positions, angles, scales, colours and callback order with
 * values worked out by hand. A test first sets up objects, then describes the motion through
 * chained setters, then steps frames; time moves only through those steps. The running tweens are
 * shared state behind static functions, so some tests also check that the active count returns to
 * zero. Refusals are checked by exception type and, for sequences, by exact message. The last test
 * runs with no engine at all.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/testing/EngineFixture.h"
#include "platform/engine/time/Time.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/lang/Exceptions.h"
#include "platform/lang/Log.h"
#include "platform/sdk/tween/Tweens.h"

using sdk::Tweens;

namespace {

// Frames of 1/8 s: exact in binary, so cycle ends fall exactly on frames.
constexpr float kFrame = 0.125f;

// GoogleTest builds a fresh fixture object for each TEST_F. The stepping functions StepFrame and
// StepFrames reach the tests through the engine fixture base, which stays protected so that only
// the tests see it.
class TweenTest : public ::testing::Test, protected engine::testing::EngineFixture {
  protected:
    // The pointer is not owned by the caller: tests that need the object gone do it through
    // engine::Object, never with delete.
    engine::Transform* MakeObject(const std::string& name = "Thing") {
        return engine::GameObject::Create(name)->GetTransform();
    }
    /// x of the local position after each of `frames` frames.
    std::vector<float> TraceX(engine::Transform* t, int frames) {
        std::vector<float> xs;
        // Sampling comes after the step, so the first entry is the value one frame in, not the
        // start value. A linear move from 0 to 4 in 0.5 s gives 1 first.
        for (int i = 0; i < frames; ++i) {
            StepFrame(kFrame);
            xs.push_back(t->LocalPosition().x);
        }
        return xs;
    }
};

void ExpectTrace(const std::vector<float>& actual, const std::vector<float>& expected) {
    // This guards the indexing below. As ASSERT only returns from the function it stands in, a
    // size mismatch ends this helper while the calling test runs on.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-4f) << "after frame " << i + 1;
}

TEST_F(TweenTest, AYoyoOfTwoLoopsEndsAtItsStartAndCompletesOnce) {
    auto* t = MakeObject();
    int completions = 0;
    auto tween = Tweens::LocalMove(t, {4, 0, 0}, 0.5f);
    tween->SetLoops(2, sdk::LoopType::Yoyo).SetEase(sdk::Ease::Linear).OnComplete([&] { ++completions; });
    // One cycle is 0.5 / 0.125 = 4 frames, so x changes by 4 / 4 = 1 a frame. Seven frames cover
    // the way out and three quarters of the way back, one frame short of completion.
    ExpectTrace(TraceX(t, 7), {1, 2, 3, 4, 3, 2, 1});
    EXPECT_EQ(completions, 0);
    ExpectTrace(TraceX(t, 1), {0});
    EXPECT_EQ(completions, 1);
    // The shared pointer held by the test keeps the tween object readable after it has finished.
    EXPECT_FALSE(tween->IsActive());
    // Four more frames, a whole cycle's worth, show that a finished tween neither starts over nor
    // writes again.
    ExpectTrace(TraceX(t, 4), {0, 0, 0, 0});
    EXPECT_EQ(completions, 1) << "completion must run once";
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweenTest, LoopKindsShapeEachCycle) {
    struct Case {
        const char* name;
        sdk::LoopType type;
        std::vector<float> trace;
    };
    // Two cycles take eight frames, and the ninth shows that the end value holds. The fourth frame
    // falls exactly on the end of cycle one, which counts as the start of cycle two: Restart shows
    // 0 there and reaches 4 only after its last cycle, while Incremental goes on from 4 towards 8.
    const std::vector<Case> cases = {
        {"Restart", sdk::LoopType::Restart, {1, 2, 3, 0, 1, 2, 3, 4, 4}},
        {"Yoyo", sdk::LoopType::Yoyo, {1, 2, 3, 4, 3, 2, 1, 0, 0}},
        {"Incremental", sdk::LoopType::Incremental, {1, 2, 3, 4, 5, 6, 7, 8, 8}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new object for each case starts at 0 again; the one before it was left wherever its
        // loop type ended.
        auto* t = MakeObject(c.name);
        Tweens::LocalMove(t, {4, 0, 0}, 0.5f)->SetLoops(2, c.type).SetEase(sdk::Ease::Linear);
        ExpectTrace(TraceX(t, 9), c.trace);
    }
}

TEST_F(TweenTest, AnEndlessLoopKeepsGoing) {
    auto* t = MakeObject();
    int completions = 0;
    auto tween = Tweens::LocalMove(t, {1, 0, 0}, 0.25f);
    tween->SetLoops(-1, sdk::LoopType::Yoyo).SetEase(sdk::Ease::Linear).OnComplete([&] { ++completions; });
    // 81 frames are 10.125 s, and 10.125 / 0.25 = 40.5. After an even number of finished cycles a
    // yoyo is on its way out again, so half a cycle puts x at 0.5.
    StepFrames(81, kFrame);  // 40.5 cycles
    EXPECT_NEAR(t->LocalPosition().x, 0.5f, 1e-4f);
    EXPECT_TRUE(tween->IsActive());
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(tween->CompletedLoops(), 40);
}

// The sequence's timeline: callback A at 0, a move over 0..0.5, a pause to 0.75, callback B at 0.75, a move
// over 0.75..1, and callback C inserted at 0.25; the whole thing starts after a delay of 0.25.
TEST_F(TweenTest, ASequenceWithAnIntervalRunsItsCallbacksOnTime) {
    auto* t = MakeObject();
    std::vector<std::pair<std::string, float>> calls;
    // The inner lambda copies the pointer to the name, which is a string literal and so outlives
    // the call, but refers to the vector, which must live as long as the sequence can call back.
    // The time noted is that of the frame in which the callback runs.
    auto note = [&](const char* what) {
        return [&calls, what] { calls.emplace_back(what, engine::Time::ScaledTime()); };
    };
    auto seq = Tweens::CreateSequence();
    // The setters return references, so shared_from_this turns the end of each chain back into the
    // shared pointer that Append takes.
    seq->AppendCallback(note("A"))
        .Append(Tweens::LocalMove(t, {2, 0, 0}, 0.5f)->SetEase(sdk::Ease::Linear).shared_from_this())
        .AppendInterval(0.25f)
        .AppendCallback(note("B"))
        .Append(Tweens::LocalMove(t, {3, 0, 0}, 0.25f)->SetEase(sdk::Ease::Linear).shared_from_this())
        .InsertCallback(0.25f, note("C"));
    seq->SetDelay(0.25f).OnComplete(note("done"));
    // 0.5 + 0.25 + 0.25 = 1. The start delay is not part of the duration, and a callback inserted
    // within the timeline does not lengthen it.
    EXPECT_FLOAT_EQ(seq->Duration(), 1.0f);

    // The first two zeros are the delay. The first move then gains 0.5 a frame up to 2, the pause
    // holds 2 for two frames, and the second move starts from that 2 and passes 2.5 on its way to
    // 3.
    ExpectTrace(TraceX(t, 11), {0, 0, 0.5f, 1, 1.5f, 2, 2, 2, 2.5f, 3, 3});
    // Each time is the timeline position plus the 0.25 delay, so B at 0.75 is noted at 1.0.
    // Comparing floats exactly works because the sums of 1/8 s frames have no rounding.
    const std::vector<std::pair<std::string, float>> expected = {
        {"A", 0.25f}, {"C", 0.5f}, {"B", 1.0f}, {"done", 1.25f}};
    EXPECT_EQ(calls, expected);
    EXPECT_FALSE(seq->IsActive());
}

TEST_F(TweenTest, ARestartingSequenceRewindsItsTweensAndRunsItsCallbacksEachCycle) {
    auto* t = MakeObject();
    int atStart = 0, completions = 0;
    auto seq = Tweens::CreateSequence();
    seq->AppendCallback([&] { ++atStart; })
        .Append(Tweens::LocalMove(t, {1, 0, 0}, 0.25f)->SetEase(sdk::Ease::Linear).shared_from_this())
        .Append(Tweens::LocalMove(t, {3, 0, 0}, 0.25f)->SetEase(sdk::Ease::Linear).shared_from_this());
    // No loop type is given, and the trace below shows the default to be a restart.
    seq->SetLoops(2).OnComplete([&] { ++completions; });
    // A cycle lasts four frames. The fourth would show 3, but the restart in that same frame has
    // already put x back to 0, and the second cycle repeats 0.5, 1, 2 before it ends on 3.
    ExpectTrace(TraceX(t, 9), {0.5f, 1, 2, 0, 0.5f, 1, 2, 3, 3});
    // The callback at time 0 runs once in each cycle, whereas completion belongs to the whole
    // sequence and runs once.
    EXPECT_EQ(atStart, 2);
    EXPECT_EQ(completions, 1);
}

// A chain of moves, each starting where the last one ended, even when one frame covers several of them.
TEST_F(TweenTest, ChainedMovesStartWhereThePreviousEnded) {
    auto* t = MakeObject();
    auto seq = Tweens::CreateSequence();
    // All four moves are appended while the object is still at 0, so each must read its start
    // value when its turn comes, not when it is added.
    for (float x : {1.0f, 3.0f, 6.0f, 10.0f})
        seq->Append(Tweens::Move(t, {x, x, 0}, 0.1f)->SetEase(sdk::Ease::Linear).shared_from_this());
    StepFrame(0.25f);  // through the first two moves and half way into the third
    // Two moves use 0.2 s, and the 0.05 s left is half of the third, from 3 to 6: 4.5. With a
    // start value read at creation it would be half way from 0 to 6, which is 3.
    EXPECT_NEAR(t->Position().x, 4.5f, 1e-4f);
    EXPECT_NEAR(t->Position().y, 4.5f, 1e-4f);
    StepFrame(0.25f);
    EXPECT_NEAR(t->Position().x, 10.0f, 1e-4f);
}

TEST_F(TweenTest, KillingStopsTheCallbacksOrFinishesFirst) {
    for (bool complete : {false, true}) {
        SCOPED_TRACE(complete ? "Kill(true)" : "Kill(false)");
        auto* t = MakeObject();
        std::vector<std::string> calls;
        auto seq = Tweens::CreateSequence();
        seq->InsertCallback(0.25f, [&] { calls.push_back("early"); })
            .Append(Tweens::LocalMove(t, {4, 0, 0}, 1.0f)->SetEase(sdk::Ease::Linear).shared_from_this())
            .InsertCallback(0.75f, [&] { calls.push_back("late"); });
        seq->OnComplete([&] { calls.push_back("done"); });
        // 0.375 s lies after the callback at 0.25 and before the one at 0.75, so the kill finds
        // one callback done and one still to come.
        StepFrames(3, kFrame);
        ASSERT_EQ(calls, std::vector<std::string>{"early"});
        // Kill(true) runs what is left up to the end, in order: the late callback, the final
        // position, the completion. Kill(false) leaves everything where it stands.
        seq->Kill(complete);
        EXPECT_FALSE(seq->IsActive());
        if (complete) {
            EXPECT_EQ(calls, (std::vector<std::string>{"early", "late", "done"}));
            EXPECT_NEAR(t->LocalPosition().x, 4.0f, 1e-4f);
        } else {
            EXPECT_EQ(calls, std::vector<std::string>{"early"});
        }
        // Read after the kill, so the same check serves both cases: the end value 4 after
        // completing, a point on the way otherwise.
        const float x = t->LocalPosition().x;
        StepFrames(12, kFrame);
        EXPECT_EQ(t->LocalPosition().x, x) << "a killed tween moves nothing";
        EXPECT_EQ(calls.size(), complete ? 3u : 1u) << "and calls nothing";
        // Asking for completion on a sequence that is already dead must not bring back the
        // callbacks a plain kill held back, nor run the completion twice.
        seq->Kill(true);
        EXPECT_EQ(calls.size(), complete ? 3u : 1u) << "killing again does nothing";
    }
}

TEST_F(TweenTest, AKillFromInsideACallbackStopsTheRestOfThePass) {
    auto* t = MakeObject();
    std::vector<std::string> calls;
    std::shared_ptr<sdk::Sequence> seq = Tweens::CreateSequence();
    // The lambda refers to the pointer instead of copying it: a copy stored in the sequence's own
    // callback would make the sequence own itself and never be freed.
    seq->InsertCallback(0.1f, [&] {
        calls.push_back("first");
        seq->Kill();
    });
    seq->InsertCallback(0.2f, [&] { calls.push_back("second"); });
    seq->Append(Tweens::LocalMove(t, {1, 0, 0}, 0.5f)->shared_from_this());
    seq->OnComplete([&] { calls.push_back("done"); });
    // Both callbacks and the end fall due in this single frame, so the kill has to take effect
    // within the running pass, not merely from the next frame on.
    StepFrame(1.0f);  // one frame over the whole sequence
    EXPECT_EQ(calls, std::vector<std::string>{"first"});
}

TEST_F(TweenTest, ADestroyedTargetEndsItsTweenSilently) {
    auto* t = MakeObject();
    bool completed = false;
    Tweens::Scale(t, 2.0f, 0.5f)->OnComplete([&] { completed = true; });
    StepFrame(kFrame);
    engine::Object::Destroy(t->GetGameObject());
    // One second is twice the tween's length, so a tween that outlived its target would have
    // completed by now.
    StepFrames(8, kFrame);
    EXPECT_FALSE(completed);
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

// A sequence linked to its owner dies with it: once the owner is destroyed (even before the end of the
// frame) neither its callbacks, nor its completion, nor those of the tweens nested in it run, whichever way
// the owner goes and whoever destroys it (the forced restart destroys a figure whose leave is running).
TEST_F(TweenTest, ALinkedSequenceDiesWithItsOwner) {
    enum class Way { Destroy, DestroyImmediate, FromItsOwnCallback };
    for (Way way : {Way::Destroy, Way::DestroyImmediate, Way::FromItsOwnCallback}) {
        SCOPED_TRACE(static_cast<int>(way));
        auto* owner = MakeObject("Figure")->GetGameObject();
        // The nested tween moves a different object from the owner. Only the link can stop it, as
        // its own target stays alive.
        auto* moved = MakeObject("Rope");
        std::vector<std::string> calls;
        auto seq = Tweens::CreateSequence();
        seq->InsertCallback(0.25f, [&] {
            calls.push_back("early");
            // Destroys the owner while the sequence is in the middle of its own update; the entry
            // noted just before stays, and nothing may follow it.
            if (way == Way::FromItsOwnCallback) engine::Object::Destroy(owner);
        });
        seq->Append(Tweens::LocalMove(moved, {4, 0, 0}, 1.0f)
                        ->SetEase(sdk::Ease::Linear)
                        .OnComplete([&] { calls.push_back("moved"); })
                        .shared_from_this());
        seq->InsertCallback(0.3f, [&] { calls.push_back("late"); });
        seq->OnComplete([&] { calls.push_back("left"); });
        seq->SetLink(owner);
        // The sequence is already running, but has not reached its first callback at 0.25, when
        // the first two ways destroy the owner. That is why they expect no calls at all.
        StepFrame(kFrame);
        if (way == Way::Destroy) engine::Object::Destroy(owner);
        if (way == Way::DestroyImmediate) engine::Object::DestroyImmediate(owner);
        StepFrames(12, kFrame);
        EXPECT_EQ(calls, way == Way::FromItsOwnCallback ? std::vector<std::string>{"early"}
                                                        : std::vector<std::string>{});
        EXPECT_FALSE(seq->IsActive());
        // Completing by hand must not get round the link: the sequence has ended, so neither its
        // own completion nor that of the nested move may run now.
        seq->Kill(true);
        EXPECT_LE(calls.size(), 1u) << "no completion through Kill either";
        EXPECT_LT(moved->LocalPosition().x, 1.0f);
    }
    // Untied, or tied to an owner that stays, it runs to its end.
    auto* keeper = MakeObject("Keeper");
    std::vector<std::string> calls;
    auto tween = Tweens::Scale(MakeObject(), 2.0f, 0.5f);
    tween->SetLink(keeper->GetGameObject()).OnComplete([&] { calls.push_back("done"); });
    auto untied = Tweens::Scale(MakeObject(), 2.0f, 0.5f);
    // A null link removes the earlier one, so this tween must survive the keeper's destruction
    // below.
    untied->SetLink(keeper->GetGameObject()).SetLink(nullptr).OnComplete([&] { calls.push_back("untied"); });
    engine::Object::Destroy(keeper->GetGameObject());
    // Two frames are 0.25 s, half the tweens' length, so nothing can have completed yet. The four
    // after them pass the end at 0.5 s, and only the untied tween is left to report.
    StepFrames(2, kFrame);
    EXPECT_EQ(calls, std::vector<std::string>{});
    StepFrames(4, kFrame);
    EXPECT_EQ(calls, std::vector<std::string>{"untied"});
}

// A float tween drives any value through its two functions; an anchored-position tween moves a user-
// interface rectangle, and stops with it.
TEST_F(TweenTest, FloatAndAnchoredPositionTweens) {
    float value = 2.0f;
    // The start value comes from the getter, here 2, and each frame hands the new value to the
    // setter: (10 - 2) / 8 frames = 1 a frame.
    Tweens::Float([&] { return value; }, [&](float v) { value = v; }, 10.0f, 1.0f)
        ->SetEase(sdk::Ease::Linear);
    auto* rect = engine::RectTransform::Of(engine::GameObject::Create("Panel"));
    // From (100, -40) to (0, 60) in four frames is -25 in x and +25 in y a frame. The other four
    // frames check that the rectangle stays put while the float tween is still running.
    rect->SetAnchoredPosition({100.0f, -40.0f});
    bool arrived = false;
    Tweens::AnchorPosition(rect, {0.0f, 60.0f}, 0.5f)->SetEase(sdk::Ease::Linear).OnComplete([&] {
        arrived = true;
    });
    std::vector<float> values, xs, ys;
    for (int i = 0; i < 8; ++i) {
        StepFrame(kFrame);
        values.push_back(value);
        xs.push_back(rect->AnchoredPosition().x);
        ys.push_back(rect->AnchoredPosition().y);
    }
    ExpectTrace(values, {3, 4, 5, 6, 7, 8, 9, 10});
    ExpectTrace(xs, {75, 50, 25, 0, 0, 0, 0, 0});
    ExpectTrace(ys, {-15, 10, 35, 60, 60, 60, 60, 60});
    EXPECT_TRUE(arrived);

    auto* gone = engine::RectTransform::Of(engine::GameObject::Create("Gone"));
    bool completed = false;
    Tweens::AnchorPosition(gone, {5.0f, 5.0f}, 0.5f)->OnComplete([&] { completed = true; });
    StepFrame(kFrame);
    engine::Object::Destroy(gone->GetGameObject());
    StepFrames(6, kFrame);
    EXPECT_FALSE(completed);
    // Missing accessors and a missing rectangle are refused when the tween is made, not at its
    // first frame.
    EXPECT_THROW(Tweens::Float(
                     nullptr, [](float) {}, 1.0f, 1.0f),
                 lang::ArgumentNullException);
    EXPECT_THROW(Tweens::AnchorPosition(nullptr, {}, 1.0f), lang::ArgumentNullException);
}

TEST_F(TweenTest, ScaledTweensFollowTheTimeScaleAndUnscaledOnesDoNot) {
    auto* scaled = MakeObject("Scaled");
    auto* unscaled = MakeObject("Unscaled");
    Tweens::LocalMove(scaled, {1, 0, 0}, 1.0f)->SetEase(sdk::Ease::Linear);
    Tweens::LocalMove(unscaled, {1, 0, 0}, 1.0f)->SetEase(sdk::Ease::Linear).SetUnscaledTime();
    // At half speed the four frames below are 0.25 s of scaled time but 0.5 s of unscaled time,
    // hence the two different positions.
    engine::Time::SetTimeScale(0.5f);
    StepFrames(4, kFrame);
    EXPECT_NEAR(scaled->LocalPosition().x, 0.25f, 1e-4f);
    EXPECT_NEAR(unscaled->LocalPosition().x, 0.5f, 1e-4f);
    // A scale of 0 pauses the scaled tween where it is, while the other uses its remaining 0.5 s
    // and arrives.
    engine::Time::SetTimeScale(0.0f);
    StepFrames(4, kFrame);
    EXPECT_NEAR(scaled->LocalPosition().x, 0.25f, 1e-4f);
    EXPECT_NEAR(unscaled->LocalPosition().x, 1.0f, 1e-4f);
    // The scale is set through a static call, so it is put back to 1 before the test ends.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(TweenTest, DelayHoldsTheStartValueUntilItEnds) {
    auto* t = MakeObject();
    t->SetLocalPosition({5, 0, 0});
    Tweens::LocalMove(t, {9, 0, 0}, 0.5f)->SetDelay(0.25f).SetEase(sdk::Ease::Linear);
    StepFrame(kFrame);
    t->SetLocalPosition({1, 0, 0});  // moved during the delay: the tween starts from here
    // The first of these frames ends the delay and shows the start, 1. The rest go up by (9 - 1) /
    // 4 = 2 a frame; a start value of 5, read at creation, would give steps of 1.
    ExpectTrace(TraceX(t, 5), {1, 3, 5, 7, 9});
}

// A tween made during a frame must not age by the part of the frame that ran before it existed.
TEST_F(TweenTest, ATweenMadeDuringAFrameStartsMovingInTheNext) {
    auto* t = MakeObject();
    struct Starter : engine::Behaviour {
        engine::Transform* target = nullptr;
        // Clearing the target makes this a one-time act: without it each later frame would start
        // another tween on the same object.
        void Update() override {
            if (target) sdk::Tweens::LocalMove(target, {1, 0, 0}, 0.5f)->SetEase(sdk::Ease::Linear);
            target = nullptr;
        }
    };
    t->GetGameObject()->AddComponent<Starter>()->target = t;
    // The first frame creates the tween and leaves x at 0. If the tween were also advanced by that
    // frame, the trace would begin with 0.25.
    ExpectTrace(TraceX(t, 3), {0, 0.25f, 0.5f});
}

TEST_F(TweenTest, RotationsTurnTheShortWayUnlessRelative) {
    auto* t = MakeObject();
    t->SetLocalEulerAngles({0, 0, 350});
    Tweens::LocalRotate(t, {0, 0, 10}, 0.5f)->SetEase(sdk::Ease::Linear);
    StepFrames(2, kFrame);
    const float z = t->LocalEulerAngles().z;
    // The angle may come back as 0.01 or as 359.99, both correct; taking the smaller distance to a
    // full turn accepts either.
    EXPECT_NEAR(std::min(z, 360.0f - z), 0.0f, 1e-2f) << "half way from 350 to 10 is 0, not 180";

    auto* spinner = MakeObject("Spinner");
    // Without SetRelative the short way to 360 would be no turn at all. As a relative move it is a
    // full turn a second, 45 degrees a frame, and the incremental loop carries on past 360 without
    // a jump.
    Tweens::LocalRotate(spinner, {0, 0, 360}, 1.0f)
        ->SetRelative()
        .SetLoops(-1, sdk::LoopType::Incremental)
        .SetEase(sdk::Ease::Linear);
    const float expected[] = {45, 90, 135, 180, 225, 270, 315, 0, 45, 90};
    for (float angle : expected) {
        StepFrame(kFrame);
        float actual = spinner->LocalEulerAngles().z;
        // Adding 540 keeps the fmod argument positive. For an actual 359.99 against 0: 899.99 mod
        // 360 is 179.99, and minus 180 gives -0.01, not 359.99.
        float diff = std::fmod(actual - angle + 540.0f, 360.0f) - 180.0f;  // the signed difference, -180..180
        EXPECT_NEAR(diff, 0.0f, 1e-2f) << "at " << angle;
    }
}

TEST_F(TweenTest, ScaleOfOneAxisLeavesTheOthers) {
    auto* t = MakeObject();
    t->SetLocalScale({1, 2, 3});
    Tweens::ScaleAxis(t, sdk::Axis::X, 2.2f, 0.25f)->SetEase(sdk::Ease::Linear);
    StepFrame(kFrame);
    // Keeps the tween's own x and changes y half way through. A tween that wrote the whole vector
    // from its start values would put y back to 2.
    t->SetLocalScale({t->LocalScale().x, 5, 3});  // someone else changes y meanwhile
    StepFrame(kFrame);
    EXPECT_NEAR(t->LocalScale().x, 2.2f, 1e-5f);
    EXPECT_NEAR(t->LocalScale().y, 5.0f, 1e-5f);
    EXPECT_NEAR(t->LocalScale().z, 3.0f, 1e-5f);
}

/// A coloured component, as a sprite renderer or an image would be.
class Tint : public engine::Behaviour {
  public:
    engine::Color Color() const { return color_; }
    void SetColor(const engine::Color& c) { color_ = c; }

  private:
    // The fade test relies on this opaque start: alpha goes from 1 to 0.5 in half the fade.
    engine::Color color_ = engine::Color::white;
};

TEST_F(TweenTest, ColourAndFadeDriveAColourTarget) {
    auto* tint = engine::GameObject::Create("Tinted")->AddComponent<Tint>();
    // Joins the component with its getter and setter, so colour tweens can drive a class they know
    // nothing about.
    auto target = sdk::MakeColorTarget(tint, &Tint::Color, &Tint::SetColor);
    Tweens::Fade(target, 0.0f, 0.5f)->SetEase(sdk::Ease::Linear);
    StepFrames(2, kFrame);
    EXPECT_EQ(tint->Color(), engine::Color(1, 1, 1, 0.5f)) << "a fade changes alpha only";
    StepFrames(2, kFrame);
    // Alpha has reached 0 by now. One frame is half of this tween, so green and blue fall from 1
    // to 0.5 and alpha rises from 0 to 0.5: unlike a fade, a colour tween moves all four channels.
    Tweens::Color(target, engine::Color(1, 0, 0, 1), 0.25f)->SetEase(sdk::Ease::Linear);
    StepFrame(kFrame);
    EXPECT_EQ(tint->Color(), engine::Color(1, 0.5f, 0.5f, 0.5f));
    bool completed = false;
    Tweens::Fade(target, 1.0f, 0.5f)->OnComplete([&] { completed = true; });
    // The target goes before the new fade has had a single frame, and while the colour tween above
    // still has one to run.
    engine::Object::Destroy(tint->GetGameObject());
    StepFrames(6, kFrame);
    EXPECT_FALSE(completed) << "the target is gone: the tween stops silently";
}

TEST_F(TweenTest, EasesStartAtZeroEndAtOneAndMirrorTheirPairs) {
    using sdk::Ease;
    for (Ease e : {Ease::Linear, Ease::InSine, Ease::OutSine, Ease::InOutSine, Ease::InCubic, Ease::OutCubic,
                   Ease::InOutCubic, Ease::OutQuad}) {
        SCOPED_TRACE(static_cast<int>(e));
        EXPECT_NEAR(sdk::Evaluate(e, 0.0f), 0.0f, 1e-6f);
        EXPECT_NEAR(sdk::Evaluate(e, 1.0f), 1.0f, 1e-6f);
        EXPECT_NEAR(sdk::Evaluate(e, 2.0f), 1.0f, 1e-6f) << "progress is clamped";
    }
    const std::vector<std::pair<Ease, Ease>> pairs = {{Ease::InSine, Ease::OutSine},
                                                      {Ease::InCubic, Ease::OutCubic}};
    for (float t : {0.1f, 0.3f, 0.5f, 0.8f}) {
        // An ease and its partner are the same curve turned half round: In(t) = 1 - Out(1 - t).
        for (const auto& [in, out] : pairs)
            EXPECT_NEAR(sdk::Evaluate(in, t), 1.0f - sdk::Evaluate(out, 1.0f - t), 1e-5f);
        EXPECT_LT(sdk::Evaluate(Ease::InCubic, t), sdk::Evaluate(Ease::InSine, t) + 1e-6f)
            << "cubic starts slower";
        // The in-out eases are their own mirror image, which fixes their value at t = 0.5 to 0.5.
        for (Ease io : {Ease::InOutSine, Ease::InOutCubic})
            EXPECT_NEAR(sdk::Evaluate(io, t), 1.0f - sdk::Evaluate(io, 1.0f - t), 1e-5f);
    }
    // The first half of the cubic is 4t³: 4 × 0.015625 = 0.0625. The sine below is sin(45°), the
    // square root of one half.
    EXPECT_NEAR(sdk::Evaluate(Ease::InOutCubic, 0.25f), 0.0625f, 1e-6f);
    EXPECT_NEAR(sdk::Evaluate(Ease::OutSine, 0.5f), std::sqrt(0.5f), 1e-6f);
}

TEST_F(TweenTest, ACurveEaseGivesTheCurvesValue) {
    auto* t = MakeObject();
    // Overshoots to 1.5 half way, then settles at 1.
    engine::AnimationCurve curve(
        {engine::Keyframe(0, 0, 0, 0), engine::Keyframe(0.5f, 1.5f, 0, 0), engine::Keyframe(1, 1, 0, 0)});
    // The curve's value is used unclamped: 1.5 half way means 2 × 1.5 = 3, beyond the target,
    // before x settles on 2.
    Tweens::LocalMove(t, {2, 0, 0}, 1.0f)->SetEase(curve);
    StepFrames(4, kFrame);
    EXPECT_NEAR(t->LocalPosition().x, 3.0f, 1e-4f);
    StepFrames(4, kFrame);
    EXPECT_NEAR(t->LocalPosition().x, 2.0f, 1e-4f);
}

TEST_F(TweenTest, SequencesRefuseTweensTheyCannotHold) {
    auto* t = MakeObject();
    auto running = Tweens::LocalMove(t, {1, 0, 0}, 1.0f);
    auto started = Tweens::CreateSequence();
    started->AppendInterval(1.0f);
    // The step comes between the two groups on purpose: the tween and sequence above have run by
    // now, while those below have not, so each case meets just the refusal it names.
    StepFrame(kFrame);
    auto endless = Tweens::LocalMove(t, {1, 0, 0}, 1.0f);
    endless->SetLoops(-1);
    auto nested = Tweens::LocalMove(t, {1, 0, 0}, 1.0f);
    auto first = Tweens::CreateSequence();
    first->Append(nested);
    struct Case {
        const char* name;
        std::function<void()> add;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"has run", [&] { Tweens::CreateSequence()->Append(running); },
         "Sequence: the tween has already run on its own."},
        {"endless", [&] { Tweens::CreateSequence()->Append(endless); },
         "Sequence: an endless tween cannot be nested."},
        {"nested twice", [&] { Tweens::CreateSequence()->Insert(0, nested); },
         "Sequence: the tween already belongs to a sequence."},
        {"sequence running", [&] { started->AppendInterval(1.0f); },
         "Sequence: items cannot be added once it has run."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // EXPECT_THROW would check only the type; catching by hand lets the message be compared
        // too. An exception of another type escapes and fails the test.
        try {
            c.add();
            ADD_FAILURE() << "no exception";
        } catch (const lang::InvalidOperationException& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    EXPECT_THROW(Tweens::LocalMove(nullptr, {1, 0, 0}, 1.0f), lang::ArgumentNullException);
    EXPECT_THROW(Tweens::LocalMove(t, {1, 0, 0}, -1.0f), lang::ArgumentOutOfRangeException);
    // Zero loops is refused, while -1 stands for endless, as used above.
    EXPECT_THROW(running->SetLoops(0), lang::ArgumentOutOfRangeException);
}

TEST_F(TweenTest, ACallbackThatThrowsIsLoggedAndTheRestGoesOn) {
    lang::LogCapture log;
    std::vector<std::string> calls;
    auto seq = Tweens::CreateSequence();
    seq->InsertCallback(0.1f, [] { throw std::runtime_error("boom"); });
    seq->InsertCallback(0.2f, [&] { calls.push_back("after"); });
    seq->OnComplete([&] { calls.push_back("done"); });
    // Both callbacks and the end fall within this one frame. The exception from the first must be
    // caught around that callback alone, or the second and the completion would be lost.
    StepFrame(0.5f);
    EXPECT_EQ(calls, (std::vector<std::string>{"after", "done"}));
    EXPECT_EQ(log.Count("A sequence callback threw: boom"), 1u);
}

// A plain TEST, so no fixture starts an engine. It needs its own suite name because GoogleTest
// does not allow TEST and TEST_F to share one.
TEST(TweensWithoutEngine, RefuseToStart) {
    engine::Transform* none = nullptr;
    try {
        Tweens::CreateSequence();
        ADD_FAILURE() << "no exception";
    } catch (const lang::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Tweens: no engine is running.");
    }
    // With no engine running, a null target still gives the argument error, so arguments are
    // checked before the engine is looked for. Counting the active tweens needs no engine and
    // gives 0.
    EXPECT_THROW(Tweens::LocalMove(none, {1, 0, 0}, 1.0f), lang::ArgumentNullException);
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

}  // namespace

/*
 * Steps an engine frame by frame and compares the exact sequence of lifecycle callbacks with an
 * expected list. Probes write lines such as "A.Update" to one shared journal, and tests hook
 * lambdas into them to create, wake, destroy or throw in the middle of a callback. Frame() empties
 * the journal before it steps, so a check made before the first Frame() shows what creation alone
 * caused. Whole lists are compared, so an extra, missing or reordered callback fails the test as
 * well. The two tests at the end need another engine state and so do without the LifecycleTest
 * fixture.
 */
#include <gtest/gtest.h>

#include "platform/engine/core/AwakeBatch.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/testing/EngineFixture.h"
#include "platform/engine/time/Time.h"
#include "platform/lang/Exceptions.h"
#include "platform/lang/Log.h"
#include "tests/platform/engine/Probe.h"

using enginetest::Journal;
using enginetest::MakeProbe;
using enginetest::Only;
using enginetest::Probe;

namespace {

// Frames of exactly one fixed step, so each frame's journal is easy to read.
constexpr float kFrame = 0.02f;

// The order of the bases matters: they are built left to right and destroyed in reverse, so the
// journal exists before the engine fixture and is still alive while that fixture is torn down.
class LifecycleTest : public ::testing::Test,
                      protected enginetest::JournalHolder,
                      protected engine::testing::EngineFixture {
  protected:
    /// Runs one frame and returns what it recorded.
    Journal Frame() {
        // Drops what was recorded between frames, by creation or SetActive for example. The caller
        // gets a copy, so `journal` still holds the frame afterwards and can be checked a second
        // time.
        journal.clear();
        StepFrame(kFrame);
        return journal;
    }
};

// Start belongs to the first frame after creation, not to creation itself, and is not repeated in
// the second frame.
TEST_F(LifecycleTest, OneObjectAcrossFrames) {
    MakeProbe("A", journal);
    EXPECT_EQ(journal, (Journal{"A.Awake", "A.OnEnable"}));
    EXPECT_EQ(Frame(), (Journal{"A.Start", "A.FixedUpdate", "A.Update", "A.LateUpdate"}));
    EXPECT_EQ(Frame(), (Journal{"A.FixedUpdate", "A.Update", "A.LateUpdate"}));
}

// An object made inside another's Awake wakes at once, inside that Awake; both start in the first frame.
TEST_F(LifecycleTest, ObjectCreatedInAwakeWakesInsideIt) {
    // The setup lambda must run before the probe wakes; otherwise onAwake would be set too late to
    // make B.
    MakeProbe("A", journal, true, [&](Probe& a) { a.onAwake = [&](Probe&) { MakeProbe("B", journal); }; });
    EXPECT_EQ(journal, (Journal{"A.Awake", "B.Awake", "B.OnEnable", "A.OnEnable"}));
    // B became ready first (inside A's Awake), so it starts first.
    EXPECT_EQ(Frame(), (Journal{"B.Start", "A.Start", "A.FixedUpdate", "B.FixedUpdate", "A.Update",
                                "B.Update", "A.LateUpdate", "B.LateUpdate"}));
}

// An object made asleep in frame 1 and woken by another's Update in frame 2 wakes inside that Update,
// gets no Update in frame 2, and starts before its first FixedUpdate in frame 3.
TEST_F(LifecycleTest, ObjectActivatedLateStartsTheNextFrame) {
    // The hooks hold references to locals like this one, so they are good only while the test body
    // runs: step no frame after it.
    engine::Ref<Probe> late;
    MakeProbe("A", journal, true, [&](Probe& a) {
        a.onUpdate = [&](Probe&) {
            // The frame count is 1 during the first Frame() call. The `false` makes C asleep, so
            // nothing of C is recorded until SetActive.
            if (engine::Time::FrameCount() == 1) late = MakeProbe("C", journal, false);
            if (engine::Time::FrameCount() == 2) late->GetGameObject()->SetActive(true);
        };
    });
    Frame();
    // C wakes between A.Update and A.LateUpdate, yet has no LateUpdate in this frame either,
    // because it has not started.
    EXPECT_EQ(Frame(), (Journal{"A.FixedUpdate", "A.Update", "C.Awake", "C.OnEnable", "A.LateUpdate"}));
    EXPECT_EQ(Frame(), (Journal{"C.Start", "A.FixedUpdate", "C.FixedUpdate", "A.Update", "C.Update",
                                "A.LateUpdate", "C.LateUpdate"}));
}

// Destroyed in the middle of a frame: the object stays readable until the end of the frame but gets no
// more per-frame calls; then its tree is disabled (all of it) before it is destroyed (all of it).
TEST_F(LifecycleTest, DestroyedInTheMiddleOfAFrame) {
    engine::Ref<Probe> victim;
    bool sawItPendingButAlive = false;
    MakeProbe("A", journal, true, [&](Probe& a) {
        a.onUpdate = [&](Probe&) {
            // Waiting for frame 2 lets D and E start in frame 1, which keeps Start out of the list
            // checked below.
            if (engine::Time::FrameCount() != 2) return;
            engine::Object::Destroy(victim->GetGameObject());
            // Kept in a flag because this state exists only until the end of the frame; by the
            // time the test body goes on, the object is gone.
            sawItPendingButAlive = victim != nullptr && victim->IsDestroyPending();
        };
    });
    victim = MakeProbe("D", journal);
    Probe* child = MakeProbe("E", journal);
    // Only D's object is passed to Destroy; E goes with it because of this parenting.
    child->GetTransform()->SetParent(victim->GetTransform());
    Frame();
    // FixedUpdate runs before A.Update asks for the destroy, so D and E still have it, but neither
    // Update nor LateUpdate follows.
    EXPECT_EQ(Frame(), (Journal{"A.FixedUpdate", "D.FixedUpdate", "E.FixedUpdate", "A.Update", "A.LateUpdate",
                                "D.OnDisable", "E.OnDisable", "D.OnDestroy", "E.OnDestroy"}));
    EXPECT_TRUE(sawItPendingButAlive);
    // A Ref to a destroyed object compares equal to null, Get() gives nullptr, and -> throws
    // instead of reaching the dead object.
    EXPECT_TRUE(victim == nullptr);
    EXPECT_EQ(victim.Get(), nullptr);
    EXPECT_THROW(victim->Note("x"), lang::InvalidOperationException);
    EXPECT_EQ(Frame(), (Journal{"A.FixedUpdate", "A.Update", "A.LateUpdate"}));
}

// In contrast to Destroy, both callbacks have run by the time DestroyImmediate returns, still
// inside A.Update.
TEST_F(LifecycleTest, DestroyImmediateRunsCallbacksAtOnceAndSkipsTheRestOfTheFrame) {
    engine::Ref<Probe> victim;
    MakeProbe("A", journal, true, [&](Probe& a) {
        a.onUpdate = [&](Probe&) {
            if (engine::Time::FrameCount() != 2) return;
            engine::Object::DestroyImmediate(victim->GetGameObject());
            // Written into the journal so that its place in the list shows the Ref was already
            // null before A.LateUpdate.
            journal.push_back(victim == nullptr ? "gone" : "still there");
        };
    });
    victim = MakeProbe("D", journal);
    Frame();
    EXPECT_EQ(Frame(), (Journal{"A.FixedUpdate", "D.FixedUpdate", "A.Update", "D.OnDisable", "D.OnDestroy",
                                "gone", "A.LateUpdate"}));
}

// An exception costs only the call that threw: B still has its LateUpdate in the same frame and is
// updated again in the next.
TEST_F(LifecycleTest, ExceptionInOneUpdateDoesNotStopTheOthers) {
    lang::LogCapture log;
    MakeProbe("A", journal);
    MakeProbe("B", journal, true,
              [](Probe& b) { b.onUpdate = [](Probe&) { throw lang::InvalidOperationException("boom"); }; });
    MakeProbe("C", journal);
    Frame();
    EXPECT_EQ(Only(Frame(), "C."), (Journal{"C.FixedUpdate", "C.Update", "C.LateUpdate"}));
    // Reads the same frame again from `journal`; another Frame() here would run a third frame and
    // raise the count of log records to 3.
    EXPECT_EQ(Only(journal, "B."), (Journal{"B.FixedUpdate", "B.Update", "B.LateUpdate"}));
    // ASSERT, not EXPECT, because the lines below index element 0 and must not run on an empty
    // log.
    ASSERT_EQ(log.Count("threw"), 2u);  // once per frame
    EXPECT_EQ(log.Records()[0].level, lang::LogLevel::Error);
    EXPECT_EQ(log.Messages()[0], "Update of enginetest::Probe on 'B' threw InvalidOperationException: boom");
}

TEST_F(LifecycleTest, ExceptionInAwakeStillEnablesAndStarts) {
    lang::LogCapture log;
    MakeProbe("A", journal, true,
              [](Probe& a) { a.onAwake = [](Probe&) { throw std::runtime_error("bad data"); }; });
    EXPECT_EQ(journal, (Journal{"A.Awake", "A.OnEnable"}));
    // A standard exception is logged with its namespace, while the lang one in the test above
    // appears without it.
    EXPECT_TRUE(log.Contains("Awake of enginetest::Probe on 'A' threw std::runtime_error: bad data"));
    EXPECT_EQ(Only(Frame(), "A.Start"), (Journal{"A.Start"}));
}

TEST_F(LifecycleTest, ActivationChangesRunEnableAndDisableForTheWholeTree) {
    Probe* parent = MakeProbe("P", journal);
    Probe* child = MakeProbe("K", journal);
    child->GetTransform()->SetParent(parent->GetTransform());
    journal.clear();
    parent->GetGameObject()->SetActive(false);
    EXPECT_EQ(journal, (Journal{"P.OnDisable", "K.OnDisable"}));
    // The child's own switch stays on while its parent is off. That is why K comes back below
    // without a SetActive call of its own.
    EXPECT_FALSE(child->GetGameObject()->ActiveInHierarchy());
    EXPECT_TRUE(child->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Frame(), Journal{});
    journal.clear();
    parent->GetGameObject()->SetActive(true);
    EXPECT_EQ(journal, (Journal{"P.OnEnable", "K.OnEnable"}));  // no second Awake
}

// Parenting an active object under an inactive one deactivates it, as if its own switch were off.
TEST_F(LifecycleTest, ReparentingFollowsTheNewParentsActivation) {
    auto* holder = engine::GameObject::Create("Holder");
    holder->SetActive(false);
    Probe* moved = MakeProbe("M", journal);
    journal.clear();
    moved->GetTransform()->SetParent(holder->GetTransform());
    EXPECT_EQ(journal, (Journal{"M.OnDisable"}));
    journal.clear();
    // A null parent makes M a root again. Its own switch was never turned off, so it is enabled at
    // once.
    moved->GetTransform()->SetParent(nullptr);
    EXPECT_EQ(journal, (Journal{"M.OnEnable"}));
}

// Awake depends on the object being active, OnEnable and Start on the component being enabled too.
// SetEnabled(true) runs OnEnable inside the call, but Start waits for the next frame.
TEST_F(LifecycleTest, DisabledBehaviourStartsWhenFirstEnabled) {
    Probe* p = MakeProbe("A", journal, true, [](Probe& a) { a.SetEnabled(false); });
    EXPECT_EQ(journal, (Journal{"A.Awake"}));  // awake, but not enabled
    EXPECT_EQ(Frame(), Journal{});
    p->SetEnabled(true);
    EXPECT_EQ(journal, (Journal{"A.OnEnable"}));
    EXPECT_EQ(Frame(), (Journal{"A.Start", "A.FixedUpdate", "A.Update", "A.LateUpdate"}));
    p->SetEnabled(false);
    EXPECT_EQ(Frame(), Journal{});
    EXPECT_FALSE(p->IsActiveAndEnabled());
}

// OnDisable and OnDestroy are owed only to a probe that has woken; Z never did, so its journal
// stays empty.
TEST_F(LifecycleTest, NeverActivatedObjectIsDestroyedWithoutCallbacks) {
    Probe* p = MakeProbe("Z", journal, false);
    // Taken before the destroy, since the raw pointer `p` cannot be asked anything once the object
    // is gone.
    engine::Ref<Probe> ref(p);
    engine::Object::Destroy(p->GetGameObject());
    EXPECT_EQ(Frame(), Journal{});
    EXPECT_TRUE(ref == nullptr);
}

TEST_F(LifecycleTest, DestroyingOneComponentKeepsItsObject) {
    Probe* p = MakeProbe("A", journal);
    auto* go = p->GetGameObject();
    Frame();
    engine::Object::Destroy(p);
    EXPECT_EQ(go->GetComponent<Probe>(), p);  // until the end of the frame
    // The destroy was asked for between frames, so the component misses every pass of this frame
    // and only its two closing callbacks run at the end.
    EXPECT_EQ(Frame(), (Journal{"A.OnDisable", "A.OnDestroy"}));
    EXPECT_EQ(go->GetComponent<Probe>(), nullptr);
    EXPECT_NE(go->GetTransform(), nullptr);
}

TEST_F(LifecycleTest, TransformCannotBeDestroyed) {
    auto* go = engine::GameObject::Create("A");
    try {
        engine::Object::Destroy(go->GetTransform());
        // FAIL records the failure and leaves the test, so a missing exception cannot pass
        // unnoticed. The try block is there because EXPECT_THROW would not check the message.
        FAIL() << "no exception";
    } catch (const lang::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Destroy: a Transform cannot be destroyed; destroy its game object instead.");
    }
}

// Inside a batch, a tree is built completely before anything in it wakes.
TEST_F(LifecycleTest, AwakeBatchWakesTheWholeTreeAtItsEnd) {
    // The value -1 would remain if Root's Awake never ran, which keeps that case apart from a
    // count of 0.
    int objectsSeenByRootAwake = -1;
    {
        // Waking is held back until this object goes out of scope, so the inner braces decide when
        // the tree wakes.
        engine::AwakeBatch batch;
        MakeProbe("Root", journal, true, [&](Probe& root) {
            root.onAwake = [&](Probe& self) {
                // Counts Root's own probe and Leaf's, giving 2. Without the batch, Root would wake
                // inside its MakeProbe, before Leaf was made, and see only itself.
                objectsSeenByRootAwake = static_cast<int>(self.GetComponentsInChildren<Probe>().size());
            };
        });
        Probe* leaf = MakeProbe("Leaf", journal);
        leaf->GetTransform()->SetParent(engine::GameObject::Find("Root")->GetTransform());
        EXPECT_EQ(journal, Journal{});
    }
    // Each object gets Awake and OnEnable together before the next one wakes.
    EXPECT_EQ(journal, (Journal{"Root.Awake", "Root.OnEnable", "Leaf.Awake", "Leaf.OnEnable"}));
    EXPECT_EQ(objectsSeenByRootAwake, 2);
}

TEST_F(LifecycleTest, ApplicationEventsReachActiveEnabledComponentsThenSubscribers) {
    MakeProbe("On", journal);
    // Off wakes but is not enabled, while Asleep never wakes. The two differ at shutdown.
    MakeProbe("Off", journal, true, [](Probe& p) { p.SetEnabled(false); });
    MakeProbe("Asleep", journal, false);
    lang::Subscription focus = GetEngine().FocusChanged().Subscribe(
        [&](bool f) { journal.push_back(f ? "event Focus(true)" : "event Focus(false)"); });
    lang::Subscription pause = GetEngine().PauseChanged().Subscribe(
        [&](bool p) { journal.push_back(p ? "event Pause(true)" : "event Pause(false)"); });
    journal.clear();
    GetEngine().SetApplicationFocus(false);
    GetEngine().SetApplicationFocus(false);  // unchanged: nothing
    GetEngine().SetApplicationPause(true);
    GetEngine().SetApplicationPause(false);
    EXPECT_EQ(journal, (Journal{"On.Focus(false)", "event Focus(false)", "On.Pause(true)",
                                "event Pause(true)", "On.Pause(false)", "event Pause(false)"}));
    journal.clear();
    GetEngine().Shutdown();
    // Off has woken, so it gets OnDestroy, but no OnDisable because it was not enabled. Asleep
    // gets nothing, and Quit comes before any teardown.
    EXPECT_EQ(journal, (Journal{"On.Quit", "On.OnDisable", "On.OnDestroy", "Off.OnDestroy"}));
}

// The order of one frame, seen through every hook and pass.
TEST_F(LifecycleTest, FrameOrder) {
    Probe* p = MakeProbe("A", journal);
    engine::Engine& e = GetEngine();
    lang::Subscription s1 = e.OnInput().Subscribe([&] { journal.push_back("input"); });
    lang::Subscription s2 = e.OnPhysicsStep().Subscribe([&](float) { journal.push_back("physics"); });
    lang::Subscription s3 = e.OnTriggerCallbacks().Subscribe([&] { journal.push_back("triggers"); });
    lang::Subscription s4 = e.OnDraw().Subscribe([&] { journal.push_back("draw"); });
    // The lambda captures nothing and takes the journal as a parameter on purpose. The closure is
    // a temporary that dies with this statement, so a resumed coroutine could not use its
    // captures, whereas parameters live in the coroutine's own frame.
    p->StartCoroutine([](Journal& j) -> engine::Routine {
        for (;;) {
            co_yield nullptr;
            j.push_back("routine");
            co_await engine::WaitForEndOfFrame{};
            j.push_back("end of frame");
        }
    }(journal));
    Probe* doomed = MakeProbe("B", journal);
    p->onUpdate = [&](Probe& self) {
        // With a delay of zero the call still falls in the same frame, after the Update pass and
        // before the routines resume.
        self.Invoke(lang::Delegate<void()>([&] { journal.push_back("invoke"); }), 0.0f);
        // Asked for during A.Update in frame 2, so B.Update is missing from the list and B's
        // closing callbacks come last, after the end-of-frame routines.
        if (engine::Time::FrameCount() == 2) engine::Object::Destroy(doomed->GetGameObject());
    };
    Frame();
    EXPECT_EQ(Frame(),
              (Journal{"input", "A.FixedUpdate", "B.FixedUpdate", "physics", "triggers", "A.Update", "invoke",
                       "routine", "A.LateUpdate", "draw", "end of frame", "B.OnDisable", "B.OnDestroy"}));
}

// The fixture's engine is running, so the constructor of `second` throws and no second engine
// comes into being.
TEST(Engine, SecondEngineIsRefused) {
    engine::testing::EngineFixture first;
    try {
        engine::Engine second;
        FAIL() << "no exception";
    } catch (const lang::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Engine: another engine is running; destroy it before creating one.");
    }
}

// Passes only if no engine is alive at this point, so it also relies on earlier tests having torn
// theirs down.
TEST(Engine, ObjectsNeedARunningEngine) {
    EXPECT_THROW(engine::GameObject::Create("A"), lang::InvalidOperationException);
}

}  // namespace

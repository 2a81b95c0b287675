/*
 * Drives routines on an engine that is stepped by hand and checks the frame on which each step
 * ran. StartCoroutine runs a routine up to its first wait at once, so a start before any frame
 * records 0; later steps happen while frames are stepped. Routines append Time::FrameCount() to a
 * vector and the tests compare the whole vector, which exposes steps that are missing, doubled or
 * out of order. The cases go from single waits to nesting, failures, stopping, object lifetime and
 * calls by name.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/testing/EngineFixture.h"
#include "platform/engine/time/Routine.h"
#include "platform/engine/time/Time.h"
#include "platform/lang/Exceptions.h"
#include "platform/lang/Log.h"

namespace {

using engine::Routine;
using engine::RoutineHandle;
using engine::Time;

/// Frames on which something happened.
using Frames = std::vector<int>;

// The component the routines run on. Its constructor binds strings to members, and
// StartCoroutine("Tick") and Invoke("Hit", ...) find their target through those names, so a
// renamed string has to change in the tests as well.
class Host : public engine::Behaviour {
  public:
    // Borrowed, and dereferenced without a check by Tick, WaitAndDo and Hit, so it must be set
    // before one of them runs. The vector must outlive the routines that write to it.
    Frames* frames = nullptr;
    int hits = 0;

    Host() {
        RegisterRoutine("Tick", &Host::Tick);
        RegisterRoutine("WaitAndDo", &Host::WaitAndDo);
        RegisterMethod("Hit", &Host::Hit);
    }
    // Records the current frame, then waits one frame, with no end of its own. It therefore runs
    // until it is stopped or its owner goes away, which is what the stop and lifetime tests need.
    Routine Tick() {
        for (;;) {
            frames->push_back(Time::FrameCount());
            co_yield nullptr;
        }
    }
    Routine WaitAndDo(float seconds) {
        co_await engine::WaitForSeconds{seconds};
        frames->push_back(Time::FrameCount());
    }
    void Hit() { frames->push_back(Time::FrameCount()); }
};

// A struct of its own so that a fixture can list it as a base ahead of the engine.
struct Records {
    Frames frames;
};

// The order of the bases matters: they are destroyed in reverse, so the engine and its routines go
// first and the vector they write to goes last.
class RoutineTest : public ::testing::Test, protected Records, protected engine::testing::EngineFixture {
  protected:
    // Hosts made here share one vector, so entries of several hosts mix in the order they ran. A
    // test that needs them apart points frames elsewhere, as StopByHandleAndByName does.
    Host* MakeHost(const std::string& name = "Host") {
        auto* host = engine::GameObject::Create(name)->AddComponent<Host>();
        host->frames = &frames;
        return host;
    }
};

// The wait is passed by value and so lives in the coroutine's own state. The vector is a
// reference, and the caller has to keep it alive until the routine has ended.
Routine After(engine::WaitForSeconds wait, Frames& frames) {
    co_await wait;
    frames.push_back(Time::FrameCount());
}

Routine AfterRealtime(float seconds, Frames& frames) {
    co_await engine::WaitForSecondsRealtime{seconds};
    frames.push_back(Time::FrameCount());
}

// The wait is measured from the moment the routine suspends; frame k has game time k * dt.
TEST(RoutineWait, ScaledSecondsResumeOnTheFirstFrameThatReachesThem) {
    struct Case {
        float frame;
        float wait;
        int expected;
    };
    // Frames of 0.4 s reach 0.8 s on frame 2 and 1.2 s on frame 3, so a wait of 1 s ends on frame
    // 3. A wait of zero still costs a frame and ends on frame 1.
    for (Case c : {Case{0.4f, 1.0f, 3}, Case{0.2f, 1.0f, 5}, Case{0.25f, 1.0f, 4}, Case{0.5f, 0.5f, 1},
                   Case{0.1f, 0.0f, 1}, Case{1.0f, 2.5f, 3}}) {
        SCOPED_TRACE("frame " + std::to_string(c.frame) + " wait " + std::to_string(c.wait));
        // Declared before the world so that it is destroyed after it.
        Records r;
        engine::testing::EngineFixture world;
        // With the default cap of 1/3 s, frames of 1 s would need eight steps to pass 2.5 s
        // instead of three.
        Time::SetMaximumDeltaTime(10.0f);  // keep long frames whole
        auto* host = engine::GameObject::Create("Host")->AddComponent<Host>();
        host->StartCoroutine(After(engine::WaitForSeconds{c.wait}, r.frames));
        // Three frames more than needed, so that a second resume would show up as an extra entry.
        world.StepFrames(c.expected + 3, c.frame);
        EXPECT_EQ(r.frames, Frames{c.expected});
        world.GetEngine().Shutdown();
    }
}

TEST_F(RoutineTest, TimeScaleZeroStopsScaledWaitsButNotRealOnes) {
    Host* host = MakeHost();
    Frames real;
    Time::SetTimeScale(0.0f);
    host->StartCoroutine(After(engine::WaitForSeconds{1.0f}, frames));
    host->StartCoroutine(AfterRealtime(1.0f, real));
    // Ten frames of 0.1 s make up the real second, while game time stands still for all 100
    // frames.
    StepFrames(100, 0.1f);
    EXPECT_EQ(frames, Frames{});
    EXPECT_EQ(real, Frames{10});
    Time::SetTimeScale(1.0f);
    StepFrames(10, 0.1f);
    // The scaled wait was held, not dropped: it needs its full second after the scale returns, so
    // it ends on frame 100 + 10.
    EXPECT_EQ(frames, Frames{110});
}

TEST_F(RoutineTest, TimeScaleStretchesScaledWaits) {
    Host* host = MakeHost();
    Time::SetTimeScale(0.5f);
    host->StartCoroutine(After(engine::WaitForSeconds{1.0f}, frames));
    StepFrames(30, 0.1f);
    // Each frame adds 0.1 * 0.5 = 0.05 s of game time, so one second takes 20 frames.
    EXPECT_EQ(frames, Frames{20});
}

TEST_F(RoutineTest, NextFrameResumesOncePerFrameStartingWithTheNextOne) {
    Host* host = MakeHost();
    StepFrame();
    host->StartCoroutine("Tick");  // between frames 1 and 2: the first step runs now
    StepFrames(3);
    EXPECT_EQ(frames, (Frames{1, 2, 3, 4}));
}

TEST_F(RoutineTest, RoutineStartedInUpdateResumesNextFrame) {
    // Starts its routine in the middle of frame 2. The first step runs inside Update and records
    // 2; the rest must not run later in that same frame. The lambda gets the vector as a parameter
    // because the closure is a temporary: a capture would be gone when the routine resumes, while
    // parameters live in the coroutine's state.
    struct Starter : engine::Behaviour {
        Frames* frames = nullptr;
        void Update() override {
            if (Time::FrameCount() == 2)
                StartCoroutine([](Frames& f) -> Routine {
                    f.push_back(Time::FrameCount());
                    co_await engine::NextFrame{};
                    f.push_back(Time::FrameCount());
                }(*frames));
        }
    };
    engine::GameObject::Create("S")->AddComponent<Starter>()->frames = &frames;
    StepFrames(4);
    EXPECT_EQ(frames, (Frames{2, 3}));
}

TEST_F(RoutineTest, PredicatesAreCheckedOncePerFrame) {
    Host* host = MakeHost();
    bool ready = false, busy = true;
    int checks = 0;
    Frames whileFrames;
    // Covers both ways to wait, co_await here and co_yield below, and both senses of the
    // predicate. The references are parameters, so they stay usable after the lambda itself is
    // gone.
    host->StartCoroutine([](bool& r, int& n, Frames& f) -> Routine {
        co_await engine::WaitUntil{[&] {
            ++n;
            return r;
        }};
        f.push_back(Time::FrameCount());
    }(ready, checks, frames));
    host->StartCoroutine([](bool& b, Frames& f) -> Routine {
        co_yield engine::WaitWhile{[&] { return b; }};
        f.push_back(Time::FrameCount());
    }(busy, whileFrames));
    StepFrames(3);
    ready = true;
    busy = false;
    StepFrames(2);
    EXPECT_EQ(frames, Frames{4});
    EXPECT_EQ(whileFrames, Frames{4});
    // One check on each of frames 1 to 4. There is none when the routine suspends on frame 0, and
    // none on frame 5, after the predicate has held.
    EXPECT_EQ(checks, 4);
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEndInsideTheParent) {
    Host* host = MakeHost();
    std::vector<std::string> steps;
    auto child = [](std::vector<std::string>& s) -> Routine {
        s.push_back("child " + std::to_string(Time::FrameCount()));
        co_yield nullptr;
        co_yield nullptr;
        s.push_back("child done " + std::to_string(Time::FrameCount()));
    };
    // Each child yields twice and so takes two frames. The first runs from 0 to 2, the parent goes
    // on within frame 2 and starts the second there, and that one ends on 4. Neither entering nor
    // leaving a child costs a frame of its own.
    host->StartCoroutine([](std::vector<std::string>& s, auto makeChild) -> Routine {
        s.push_back("parent");
        co_await makeChild(s);
        s.push_back("parent after " + std::to_string(Time::FrameCount()));
        co_await makeChild(s);
        s.push_back("parent end " + std::to_string(Time::FrameCount()));
    }(steps, child));
    StepFrames(5);
    EXPECT_EQ(steps, (std::vector<std::string>{"parent", "child 0", "child done 2", "parent after 2",
                                               "child 2", "child done 4", "parent end 4"}));
}

// A routine with no wait in it finishes inside the co_await, and the parent goes straight on.
TEST_F(RoutineTest, NestedRoutineThatNeverWaitsDoesNotCostAFrame) {
    Host* host = MakeHost();
    auto instant = [](Frames& f) -> Routine {
        f.push_back(-1);
        co_return;
    };
    host->StartCoroutine([](Frames& f, auto make) -> Routine {
        co_await make(f);
        f.push_back(Time::FrameCount());
    }(frames, instant));
    // Checked before any frame is stepped: child and parent both finished inside StartCoroutine.
    EXPECT_EQ(frames, (Frames{-1, 0}));
}

TEST_F(RoutineTest, NestedFailureComesOutOfTheAwait) {
    lang::LogCapture log;
    Host* host = MakeHost();
    std::string caught;
    // Yields first, so the exception is thrown on a later resume and not during the start. It
    // still has to surface at the parent's co_await, where the catch is.
    auto failing = []() -> Routine {
        co_yield nullptr;
        throw lang::FormatException("bad number");
    };
    host->StartCoroutine([](std::string& out, auto make) -> Routine {
        try {
            co_await make();
        } catch (const lang::FormatException& e) {
            out = e.what();
        }
    }(caught, failing));
    StepFrames(2);
    EXPECT_EQ(caught, "bad number");
    EXPECT_FALSE(log.Contains("threw"));  // handled by the parent: nothing to log
}

TEST_F(RoutineTest, FailureEndsOnlyThatRoutineAndIsLogged) {
    lang::LogCapture log;
    Host* host = MakeHost("Thrower");
    // A healthy routine on the same host. Its entries for frames 0 to 3 show that the failure on
    // frame 1 did not disturb its neighbour.
    host->StartCoroutine("Tick");
    host->StartCoroutine([]() -> Routine {
        co_yield nullptr;
        throw lang::InvalidOperationException("routine broke");
    }());
    StepFrames(3);
    EXPECT_EQ(frames, (Frames{0, 1, 2, 3}));
    // One record over three frames: the failed routine is not resumed and does not report again.
    ASSERT_EQ(log.Count("threw"), 1u);
    EXPECT_EQ(
        log.Messages()[0],
        "Routine of (anonymous namespace)::Host on 'Thrower' threw InvalidOperationException: routine broke");
}

TEST_F(RoutineTest, AwaitingAHandleResumesWhenThatRoutineEnds) {
    Host* host = MakeHost();
    RoutineHandle slow = host->StartCoroutine(After(engine::WaitForSeconds{0.05f}, frames));
    host->StartCoroutine([](RoutineHandle h, Frames& f) -> Routine {
        co_await h;
        f.push_back(100 + Time::FrameCount());
    }(slow, frames));
    // At 0.02 s a frame, 0.05 s is passed on frame 3 (0.06 s). The waiter resumes in that same
    // frame, and its offset of 100 tells the two entries apart.
    StepFrames(5, 0.02f);
    EXPECT_EQ(frames, (Frames{3, 103}));
    EXPECT_FALSE(slow.IsRunning());
}

// Stopping a routine stops the nested routine it is running; one waiting for it by handle goes on.
TEST_F(RoutineTest, StoppingARoutineEndsItsNestedPartAndReleasesItsWaiters) {
    Host* host = MakeHost();
    Frames nested, waiter;
    auto forever = [](Frames& f) -> Routine {
        for (;;) {
            f.push_back(Time::FrameCount());
            co_yield nullptr;
        }
    };
    RoutineHandle parent =
        host->StartCoroutine([](Frames& f, auto make) -> Routine { co_await make(f); }(nested, forever));
    host->StartCoroutine([](RoutineHandle h, Frames& f) -> Routine {
        co_await h;
        f.push_back(Time::FrameCount());
    }(parent, waiter));
    StepFrames(2);
    host->StopCoroutine(parent);
    EXPECT_EQ(waiter, Frames{2});  // resumed by the stop itself
    StepFrames(2);
    // The nested loop ran on frames 0, 1 and 2. Frames 3 and 4 add nothing, so stopping the parent
    // by its handle reached the child it was awaiting.
    EXPECT_EQ(nested, (Frames{0, 1, 2}));
    EXPECT_FALSE(parent.IsRunning());
}

TEST_F(RoutineTest, StopByHandleAndByName) {
    Host* host = MakeHost();
    RoutineHandle first = host->StartCoroutine("Tick");
    Frames other;
    Host* second = MakeHost("Second");
    second->frames = &other;
    RoutineHandle kept = second->StartCoroutine("Tick");
    StepFrame();
    host->StopCoroutine(first);
    EXPECT_FALSE(first.IsRunning());
    // Two routines of the same name on one host are allowed, and each records 1 at its start.
    host->StartCoroutine("Tick");
    host->StartCoroutine("Tick");
    StepFrame();
    host->StopCoroutine("Tick");
    StepFrames(2);
    // 0 and 1 come from the first routine, 1 and 1 from the two new starts, 2 and 2 from their
    // next step. Stopping by name then ends both, so frames 3 and 4 are absent.
    EXPECT_EQ(frames, (Frames{0, 1, 1, 1, 2, 2}));
    EXPECT_TRUE(kept.IsRunning());
    // The stop by name was limited to its own host: the routine of the same name on the other one
    // keeps its pace.
    EXPECT_EQ(other, (Frames{0, 1, 2, 3, 4}));
}

TEST_F(RoutineTest, RoutineStoppingItselfEndsAtItsNextWait) {
    Host* host = MakeHost();
    RoutineHandle h = host->StartCoroutine([](Host& self, Frames& f) -> Routine {
        co_yield nullptr;
        // Called from inside the routine that it stops, so the coroutine cannot be torn down until
        // the running step has reached a wait.
        self.StopAllCoroutines();
        f.push_back(Time::FrameCount());  // the current step still finishes
        co_yield nullptr;
        f.push_back(-1);
    }(*host, frames));
    StepFrames(3);
    EXPECT_EQ(frames, Frames{1});
    EXPECT_FALSE(h.IsRunning());
}

TEST_F(RoutineTest, DisablingKeepsRoutinesDeactivatingAndDestroyingStopThem) {
    Host* disabled = MakeHost("Disabled");
    Host* deactivated = MakeHost("Deactivated");
    Host* destroyed = MakeHost("Destroyed");
    RoutineHandle a = disabled->StartCoroutine("Tick");
    RoutineHandle b = deactivated->StartCoroutine("Tick");
    RoutineHandle c = destroyed->StartCoroutine("Tick");
    engine::Ref<Host> ref(destroyed);
    disabled->SetEnabled(false);
    deactivated->GetGameObject()->SetActive(false);
    engine::Object::Destroy(destroyed->GetGameObject());
    EXPECT_TRUE(c.IsRunning());  // until the end of the frame, but it does not resume in it
    // Drops the three entries the starts made on frame 0, so that what follows is from stepped
    // frames alone.
    frames.clear();
    StepFrame();
    EXPECT_TRUE(a.IsRunning());
    EXPECT_FALSE(b.IsRunning());
    EXPECT_FALSE(c.IsRunning());
    EXPECT_TRUE(ref == nullptr);
    EXPECT_EQ(frames, Frames{1});  // only the disabled one's
    deactivated->GetGameObject()->SetActive(true);
    StepFrame();
    EXPECT_EQ(frames, (Frames{1, 2}));  // reactivating does not bring a routine back
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectLogsAndStartsNothing) {
    lang::LogCapture log;
    Host* host = MakeHost("Sleeper");
    host->GetGameObject()->SetActive(false);
    RoutineHandle h = host->StartCoroutine("Tick");
    // The caller gets an empty handle rather than an exception, and the routine's first step does
    // not run either.
    EXPECT_TRUE(h.IsEmpty());
    EXPECT_EQ(frames, Frames{});
    EXPECT_TRUE(log.Contains("StartCoroutine: 'Sleeper' is inactive, so routine 'Tick' of"));
}

TEST_F(RoutineTest, NamedRoutineTakesAnArgument) {
    lang::LogCapture log;
    Host* host = MakeHost("Named");
    host->StartCoroutine("WaitAndDo", 0.5);  // a double converts to the float parameter
    StepFrames(40, 0.02f);
    // 0.5 s at 0.02 s a frame is 25 frames; the other 15 show that it records once.
    EXPECT_EQ(frames, Frames{25});
    host->StartCoroutine("Missing");
    EXPECT_TRUE(log.Contains("has no routine named 'Missing'"));
    // The two mistakes are treated differently: an unknown name is logged and the call returns,
    // while an argument that does not convert to the parameter throws.
    EXPECT_THROW(host->StartCoroutine("WaitAndDo", std::string("soon")), lang::InvalidCastException);
}

TEST_F(RoutineTest, InvokeCallsAMethodByNameAfterADelay) {
    lang::LogCapture log;
    Host* host = MakeHost("Caller");
    // Two calls of one method may be pending together. At 0.02 s a frame they fall due on frames 3
    // (0.06 s) and 5 (0.10 s), so the cancel after frame 3 catches the second.
    host->Invoke("Hit", 0.05f);
    host->Invoke("Hit", 0.09f);
    EXPECT_TRUE(host->IsInvoking("Hit"));
    StepFrames(3, 0.02f);
    EXPECT_EQ(frames, Frames{3});
    host->CancelInvoke("Hit");
    EXPECT_FALSE(host->IsInvoking());
    StepFrames(5, 0.02f);
    EXPECT_EQ(frames, Frames{3});
    // The name is looked up in the call itself, so the message is there without stepping a frame.
    host->Invoke("Nope", 0.0f);
    EXPECT_TRUE(log.Contains("Invoke: (anonymous namespace)::Host on 'Caller' has no method named 'Nope'."));
}

TEST_F(RoutineTest, InvokeRunsWhileDisabledAndEndsWithItsOwner) {
    Host* host = MakeHost();
    Host* doomed = MakeHost("Doomed");
    host->SetEnabled(false);
    host->Invoke("Hit", 0.0f);
    doomed->Invoke("Hit", 0.0f);
    engine::Object::Destroy(doomed->GetGameObject());
    StepFrame();
    // Both hosts write to the same vector, so a single 1 means that the disabled host was called
    // and the destroyed one was not.
    EXPECT_EQ(frames, Frames{1});
}

}  // namespace

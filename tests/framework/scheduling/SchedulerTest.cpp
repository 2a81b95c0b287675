/*
 * Drives the scheduler frame by frame with chosen deltas and checks in which frames its calls run.
 * The main fixture takes the shared scheduler, the tests schedule lambdas that raise local
 * counters for some target, and StepFrame runs the pass that calls them. A task is found again by
 * its target and method together, so tests that pause, reschedule or unschedule one method keep
 * its delegate in a variable. Further tests cover targets that are gone, calls that throw and
 * calls posted from other threads. A second fixture leaves the shared scheduler unmade, so that
 * its tests decide how the first one is found.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include "framework/scheduling/Scheduler.h"
#include "framework/services/Services.h"
#include "host/ServiceDescriptorExtensions.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/SceneManager.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/time/Time.h"
#include "platform/lang/Log.h"
#include "tests/framework/FrameworkFixture.h"

namespace framework {
namespace {

class SchedulerTest : public testing::EngineFrameworkTest {
  protected:
    SchedulerTest() {
        // The longest delta passed in this file is 1.3 s, below this limit. A clamped delta would
        // move the frames in which calls fall due.
        engine::Time::SetMaximumDeltaTime(2.0f);  // frames count whole, however long
        scheduler = Scheduler::Instance();
    }

    /// Runs one frame per delta and gives the 1-based frames in which `count` went up.
    std::vector<int> FramesThatRan(const std::vector<float>& deltas, const int& count) {
        std::vector<int> frames;
        for (size_t i = 0; i < deltas.size(); ++i) {
            // count refers to the test's own counter, which the scheduled lambda raises inside
            // StepFrame, so it must be read before the frame.
            int before = count;
            StepFrame(deltas[i]);
            // Index 2 is recorded as frame 3. A frame is listed once however often the call ran in
            // it.
            if (count != before) frames.push_back(static_cast<int>(i) + 1);
        }
        return frames;
    }

    std::shared_ptr<IScheduler> scheduler;
    // Its address identifies the target; the value is not used.
    int owner = 0;  // a plain target
};

// ---------------------------------------------------------------------------------------------- timing

struct TimingCase {
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // and underscores.
    const char* name;
    bool repeating;
    // The period of a repeating call, or the delay before a single one.
    float interval;
    // When true the task counts the frame's real time, so timeScale has no effect on it.
    bool unscaled;
    float timeScale;
    std::vector<float> deltas;
    // Frames counted from 1, as FramesThatRan gives them; empty means that the call must not run.
    std::vector<int> expectedFrames;
};

class SchedulerTimingTest : public SchedulerTest, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(SchedulerTimingTest, RunsInTheExpectedFrames) {
    const TimingCase& c = GetParam();
    engine::Time::SetTimeScale(c.timeScale);
    int runs = 0;
    auto method = [&runs] { ++runs; };
    if (c.repeating)
        scheduler->ScheduleMethod(&owner, method, c.interval, c.unscaled);
    else
        scheduler->CallMethodWithDelay(&owner, method, c.interval, c.unscaled);
    EXPECT_EQ(FramesThatRan(c.deltas, runs), c.expectedFrames);
}

// A call is due as soon as its elapsed time reaches the interval, not only when it passes it:
// UnscaledRunsAtScaleZero adds 0.1 to an interval of 0.1 and runs in each frame.
// UnscaledDelayAtScaleZero has 0.2 after one frame and 0.4 after two, so its delay of 0.25 ends in
// frame 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, SchedulerTimingTest,
    ::testing::Values(
        // 0.4, 0.8, 1.2: due in the third frame's pass, once.
        TimingCase{"DelayWithShortFrames", false, 1.0f, false, 1.0f, {0.4f, 0.4f, 0.4f, 0.4f, 0.4f}, {3}},
        // 1.3 s runs once (0.8 left), the next frame runs again whatever its delta (0.81 -> 0.31 left).
        TimingCase{"IntervalAfterLongFrame", true, 0.5f, false, 1.0f, {1.3f, 0.01f, 0.01f}, {1, 2}},
        TimingCase{"EveryFrame", true, 0.0f, false, 1.0f, {0.1f, 0.1f, 0.1f}, {1, 2, 3}},
        TimingCase{"DelayZeroRunsInFirstPass", false, 0.0f, false, 1.0f, {0.1f, 0.1f}, {1}},
        TimingCase{"ScaledStopsAtScaleZero", true, 0.1f, false, 0.0f, {0.1f, 0.1f, 0.1f}, {}},
        TimingCase{"ScaledDelayNeverDueAtScaleZero", false, 0.25f, false, 0.0f, {0.2f, 0.2f, 0.2f}, {}},
        TimingCase{"UnscaledRunsAtScaleZero", true, 0.1f, true, 0.0f, {0.1f, 0.1f, 0.1f}, {1, 2, 3}},
        TimingCase{"UnscaledDelayAtScaleZero", false, 0.25f, true, 0.0f, {0.2f, 0.2f, 0.2f}, {2}},
        // Half speed: 0.15 scaled seconds a frame, due at 0.45.
        TimingCase{"ScaledDelayAtHalfSpeed", false, 0.4f, false, 0.5f, {0.3f, 0.3f, 0.3f, 0.3f}, {3}}),
    [](const ::testing::TestParamInfo<TimingCase>& info) { return std::string(info.param.name); });

// A pass runs a task at most once and takes one interval off its elapsed time, so a long frame
// leaves a backlog that is worked off one run per frame.
TEST_F(SchedulerTest, OvershootCarriesIntoTheNextPeriod) {
    int runs = 0;
    scheduler->ScheduleMethod(
        &owner, [&] { ++runs; }, 0.5f);
    StepFrame(1.3f);   // runs, 0.8 left
    StepFrame(0.01f);  // 0.81: runs, 0.31 left
    StepFrame(0.18f);  // 0.49
    // 0.31 + 0.18 gives 0.49, just short of the interval. Dropping the remainder after a run would
    // leave far less here, and the third run would not come with the next 0.02.
    EXPECT_EQ(runs, 2);
    StepFrame(0.02f);  // 0.51
    EXPECT_EQ(runs, 3);
}

TEST_F(SchedulerTest, PausingFreezesElapsedTimeAndUnpausingResumesFromThere) {
    int runs = 0;
    // Kept in a variable because pausing and unpausing look the task up by its method; the same
    // lambda written out again would be a different one.
    lang::Delegate<void()> method = [&] { ++runs; };
    scheduler->ScheduleMethod(&owner, method, 1.0f);
    StepFrame(0.3f);  // 0.3
    scheduler->PauseMethod(&owner, method);
    // These frames add up to 1.5 s, enough to pass the interval if paused time were counted.
    StepFrames(5, 0.3f);  // frozen at 0.3
    EXPECT_EQ(runs, 0);
    scheduler->UnpauseMethod(&owner, method);
    StepFrame(0.3f);  // 0.6
    StepFrame(0.3f);  // 0.9
    EXPECT_EQ(runs, 0);
    StepFrame(0.3f);  // 1.2
    EXPECT_EQ(runs, 1);
}

TEST_F(SchedulerTest, PauseAllAffectsOnlyThatTarget) {
    int other = 0, mine = 0, theirs = 0;
    // With no interval given, the method runs in every frame.
    scheduler->ScheduleMethod(&owner, [&] { ++mine; });
    scheduler->ScheduleMethod(&other, [&] { ++theirs; });
    scheduler->PauseAllMethodForTarget(&owner);  // pauses a task not yet in the running list
    StepFrames(2);
    EXPECT_EQ(mine, 0);
    EXPECT_EQ(theirs, 2);
    scheduler->UnpauseAllMethodForTarget(&owner);
    StepFrame();
    EXPECT_EQ(mine, 1);
}

// ---------------------------------------------------------------------------------------------- matching

TEST_F(SchedulerTest, ReschedulingChangesTheTaskAndLogsTheChange) {
    lang::LogCapture log;
    int runs = 0;
    lang::Delegate<void()> method = [&] { ++runs; };
    scheduler->ScheduleMethod(&owner, method, 0.5f);
    StepFrame(0.4f);                                  // 0.4 elapsed
    scheduler->ScheduleMethod(&owner, method, 1.0f);  // elapsed back to 0, interval 1
    StepFrame(0.4f);
    // Time since the change is now 0.8. Had the earlier 0.4 been kept, the total would be 1.2 and
    // the method would have run already.
    StepFrame(0.4f);
    EXPECT_EQ(runs, 0);
    StepFrame(0.3f);
    EXPECT_EQ(runs, 1);
    // One task, so the second call changed the existing one and did not add another.
    EXPECT_EQ(dynamic_cast<Scheduler&>(*scheduler).RunningCount(), 1u);
    EXPECT_EQ(log.Count("Scheduler: update interval for method System.Action from: 0.5 to: 1"), 1u);
}

// Regression: re-scheduling matched one-shot calls and tasks already on their way out, so the repeating
// call asked for was never made.
TEST_F(SchedulerTest, ReschedulingIgnoresOneShotCallsAndTasksBeingRemoved) {
    struct Case {
        const char* name;
        bool oneShotFirst;  // else: a repeating task unscheduled in the same frame
    };
    for (Case c : {Case{"one-shot", true}, Case{"being removed", false}}) {
        SCOPED_TRACE(c.name);
        int runs = 0;
        int target = 0;
        lang::Delegate<void()> method = [&] { ++runs; };
        if (c.oneShotFirst) {
            scheduler->CallMethodWithDelay(&target, method, 0.0f);
        } else {
            scheduler->ScheduleMethod(&target, method, 0.0f);
            // The frame puts the task among the running ones, so that the unscheduling below meets
            // a task already at work. The counter is then cleared to leave this run out.
            StepFrame();
            runs = 0;
            scheduler->UnscheduleMethod(&target, method);
        }
        scheduler->ScheduleMethod(&target, method, 0.0f);  // must make a new repeating task
        StepFrames(3);
        // The repeating task runs in all 3 frames. In the one-shot case the delayed call adds its
        // own single run, which makes 4.
        EXPECT_EQ(runs, c.oneShotFirst ? 4 : 3);
        scheduler->UnscheduleAllMethodForTarget(&target);
        // The counter, target and method belong to this turn of the loop, so the task must be gone
        // before they go out of scope; the frame carries out the removal.
        StepFrame();
    }
}

TEST_F(SchedulerTest, CallMethodWithDelayNeverMatches) {
    int runs = 0;
    lang::Delegate<void()> method = [&] { ++runs; };
    scheduler->CallMethodWithDelay(&owner, method, 0.1f);
    // Same target, same method, same delay: still a second task, hence two runs and not one.
    scheduler->CallMethodWithDelay(&owner, method, 0.1f);
    StepFrames(3, 0.1f);
    EXPECT_EQ(runs, 2);
}

TEST_F(SchedulerTest, RemovalsBeforeTheNextFrameStopTheCall) {
    struct Case {
        const char* name;
        // Lambdas without captures convert to this pointer type, which gives the three ways of
        // removing one signature; each uses just the arguments it needs.
        void (*remove)(IScheduler&, int*, const lang::Delegate<void()>&,
                       const std::shared_ptr<SchedulerTask>&);
    };
    const Case cases[] = {
        {"all for target",
         [](IScheduler& s, int* t, const auto&, const auto&) { s.UnscheduleAllMethodForTarget(t); }},
        {"by method", [](IScheduler& s, int* t, const auto& m, const auto&) { s.UnscheduleMethod(t, m); }},
        {"by task", [](IScheduler& s, int*, const auto&, const auto& task) { s.UnscheduleTask(task); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int runs = 0;
        int target = 0;
        lang::Delegate<void()> method = [&] { ++runs; };
        auto task = scheduler->CallMethodWithDelay(&target, method, 0.0f);
        // No frame has passed since the call was made, so the removal has to reach a task that is
        // not yet in the running list. A delay of 0 would otherwise run it in the very next pass.
        c.remove(*scheduler, &target, method, task);
        StepFrames(2);
        EXPECT_EQ(runs, 0);
    }
}

TEST_F(SchedulerTest, UnscheduleMethodLeavesOtherMethodsOfTheTarget) {
    int a = 0, b = 0;
    lang::Delegate<void()> first = [&] { ++a; };
    lang::Delegate<void()> second = [&] { ++b; };
    scheduler->ScheduleMethod(&owner, first);
    scheduler->ScheduleMethod(&owner, second);
    StepFrame();
    scheduler->UnscheduleMethod(&owner, first);
    StepFrames(2);
    EXPECT_EQ(a, 1);
    // b ran in the first frame and in the two after the removal; a has just its run from the first
    // frame.
    EXPECT_EQ(b, 3);
}

TEST_F(SchedulerTest, OneShotThatSchedulesItselfAgainGetsAFreshTask) {
    int runs = 0;
    // The lambda refers to itself through this variable, so the variable must stay alive until the
    // last scheduled call has run.
    std::function<void()> again = [&] {
        if (++runs < 3) scheduler->CallMethodWithDelay(&owner, again, 0.0f);
    };
    scheduler->CallMethodWithDelay(&owner, again, 0.0f);
    // Five frames are more than the three runs need, so an extra run or a task left behind would
    // show up below.
    StepFrames(5);
    EXPECT_EQ(runs, 3);
    EXPECT_EQ(dynamic_cast<Scheduler&>(*scheduler).RunningCount(), 0u);
}

// Regression: a one-shot call asked the scheduler returned by Instance() to remove it, so on any other
// scheduler it stayed and ran again every period.
TEST_F(SchedulerTest, OneShotIsRemovedFromTheSchedulerThatRunsIt) {
    // The fixture already holds the shared scheduler, so this one is not what Instance() returns.
    auto* object = engine::GameObject::Create("Second scheduler");
    Scheduler* second = object->AddComponent<Scheduler>();
    int runs = 0;
    second->CallMethodWithDelay(
        &owner, [&] { ++runs; }, 0.1f);
    // Six periods pass, so a one-shot call that stayed in the list would run again.
    StepFrames(6, 0.1f);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(second->RunningCount(), 0u);
}

// ---------------------------------------------------------------------------------------------- targets

TEST_F(SchedulerTest, TasksOfGoneTargetsNeverRunAndArePruned) {
    auto* object = engine::GameObject::Create("Target");
    auto shared = std::make_shared<int>(0);
    int componentRuns = 0, sharedRuns = 0, nullRuns = 0;
    scheduler->ScheduleMethod(object->GetTransform(), [&] { ++componentRuns; });
    scheduler->ScheduleMethod(shared, [&] { ++sharedRuns; });
    // A null target counts as gone from the start: the method never runs, and the task is pruned
    // like the others.
    scheduler->ScheduleMethod(nullptr, [&] { ++nullRuns; });
    StepFrame();
    EXPECT_EQ(componentRuns, 1);
    EXPECT_EQ(sharedRuns, 1);
    EXPECT_EQ(nullRuns, 0);
    engine::Object::Destroy(object);
    // The scheduler must not own a share of the target. If it did, the value would live on after
    // this reset and sharedRuns would keep rising.
    shared.reset();
    StepFrames(3);
    EXPECT_EQ(componentRuns, 1);
    EXPECT_EQ(sharedRuns, 1);
    EXPECT_EQ(dynamic_cast<Scheduler&>(*scheduler).RunningCount(), 0u);
}

TEST_F(SchedulerTest, TargetsMatchByObjectWhateverThePointerType) {
    struct Base {
        virtual ~Base() = default;
        int x = 0;
    };
    struct Other {
        virtual ~Other() = default;
    };
    // The two bases are separate parts of the object, so pointers to them hold different
    // addresses. Both are polymorphic, which makes it possible to get from either part to the
    // whole object.
    struct Both : Other, Base {};
    Both both;
    int runs = 0;
    scheduler->ScheduleMethod(static_cast<Base*>(&both), [&] { ++runs; });
    scheduler->UnscheduleAllMethodForTarget(static_cast<Other*>(&both));
    StepFrame();
    EXPECT_EQ(runs, 0);
}

// ---------------------------------------------------------------------------------------------- failures

// Regression: a method that threw ended the frame's pass, so a call that always throws starved every task
// after it.
TEST_F(SchedulerTest, AThrowingCallIsLoggedAndTheRestOfThePassRuns) {
    lang::LogCapture log;
    int after = 0;
    // Scheduled first on purpose, so that the pass meets the throwing call before the counting
    // one.
    scheduler->ScheduleMethod(&owner, [] { throw std::runtime_error("boom"); });
    scheduler->ScheduleMethod(&owner, [&] { ++after; });
    StepFrames(3);
    EXPECT_EQ(after, 3);
    // Three lines for three frames: a call that throws stays scheduled and is tried again in the
    // next pass.
    EXPECT_EQ(log.Count("A scheduled call threw and was skipped: boom"), 3u);
}

// ---------------------------------------------------------------------------------------------- threads

TEST_F(SchedulerTest, PostsFromManyThreadsAllRunOnTheMainThreadInPostingOrder) {
    constexpr int kThreads = 8, kPosts = 200;
    const std::thread::id main = std::this_thread::get_id();
    // One list per posting thread, needing no lock because the calls are expected to run on the
    // main thread alone.
    std::vector<std::vector<int>> seen(kThreads);
    // Atomic because it is raised exactly when a call runs off the main thread, where several
    // threads could write to it at once.
    std::atomic<int> offMain{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            std::shared_ptr<IScheduler> s = Scheduler::Instance();  // kept: safe off the main thread
            for (int i = 0; i < kPosts; ++i)
                s->CallMethodWithDelay(
                    &owner,
                    [&, t, i] {
                        if (std::this_thread::get_id() != main) ++offMain;
                        seen[t].push_back(i);
                    },
                    0.0f);
        });
    // Joining first means that all 1600 posts are in before the single frame below has to run
    // them.
    for (auto& thread : threads) thread.join();
    StepFrame();
    EXPECT_EQ(offMain, 0);
    for (int t = 0; t < kThreads; ++t) {
        SCOPED_TRACE(t);
        ASSERT_EQ(seen[t].size(), static_cast<size_t>(kPosts));
        // Order is checked within each thread's posts; how the posts of different threads
        // interleave is left open.
        EXPECT_TRUE(std::is_sorted(seen[t].begin(), seen[t].end()));
    }
}

TEST_F(SchedulerTest, UnscheduleTaskFromAnotherThreadTakesEffectAtTheNextFrame) {
    int runs = 0;
    auto task = scheduler->CallMethodWithDelay(
        &owner, [&] { ++runs; }, 0.5f);
    StepFrame(0.1f);
    // Joined at once, so the request is complete before the next frame starts.
    std::thread([&] { scheduler->UnscheduleTask(task); }).join();
    // Another full second, well past the delay of 0.5 s, so a task that was still there would have
    // run.
    StepFrames(10, 0.1f);
    EXPECT_EQ(runs, 0);
}

// ---------------------------------------------------------------------------------------------- instance

class SchedulerInstanceTest : public testing::EngineFrameworkTest {};

TEST_F(SchedulerInstanceTest, UsesTheContainersSchedulerWhenBoundBeforeTheFirstCall) {
    auto* object = engine::GameObject::Create("Bound");
    Scheduler* bound = object->AddComponent<Scheduler>();
    // The shared_ptr is built on an empty owner, so it points at the component without owning it.
    // The component belongs to its GameObject, and a counted pointer would delete it a second
    // time.
    host::AddSingletonService<Scheduler, IScheduler>(
        Services::Container(), std::shared_ptr<Scheduler>(std::shared_ptr<void>(), bound));
    // InstanceIfExist neither looks in the container nor makes a scheduler, so the binding alone
    // leaves it null until Instance() is called.
    EXPECT_EQ(Scheduler::InstanceIfExist(), nullptr);
    EXPECT_EQ(Scheduler::Instance().get(), bound);
    EXPECT_EQ(engine::GameObject::Find("Scheduler"), nullptr);
}

TEST_F(SchedulerInstanceTest, MakesAPersistentSchedulerAndKeepsIt) {
    std::shared_ptr<IScheduler> first = Scheduler::Instance();
    engine::GameObject* object = engine::GameObject::Find("Scheduler");
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->GetComponent<Scheduler>(), first.get());
    engine::SceneManager::RegisterScene("Next", [] {});
    engine::SceneManager::LoadScene("Next");
    StepFrame();
    // The same object is found after the load, so the scheduler was carried over and not made
    // anew.
    EXPECT_EQ(engine::GameObject::Find("Scheduler"), object);

    // A scheduler bound afterwards does not replace the kept one...
    auto* later = engine::GameObject::Create("Later")->AddComponent<Scheduler>();
    engine::Object::DontDestroyOnLoad(later->GetGameObject());
    host::AddSingletonService<Scheduler, IScheduler>(
        Services::Container(), std::shared_ptr<Scheduler>(std::shared_ptr<void>(), later));
    EXPECT_EQ(Scheduler::Instance(), first);
    // ...until the kept one is destroyed: then the next call looks again, as on the first.
    engine::Object::Destroy(object);
    // Destruction takes effect with the frame; without it the kept scheduler would still be
    // returned.
    StepFrame();
    EXPECT_EQ(Scheduler::InstanceIfExist(), nullptr);
    // The new search finds the binding made earlier, which had been passed over while the first
    // scheduler lived.
    EXPECT_EQ(Scheduler::Instance().get(), later);
}

}  // namespace
}  // namespace framework

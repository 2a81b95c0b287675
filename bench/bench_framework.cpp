#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <vector>

#include "framework/pools/PoolManager.h"
#include "framework/scheduling/Scheduler.h"
#include "framework/util/StaticState.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/testing/EngineFixture.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

/// A headless engine with one scheduler component holding N repeating tasks of distinct targets.
struct SchedulerScene {
    explicit SchedulerScene(int64_t tasks, float interval) : targets(static_cast<size_t>(tasks)) {
        scheduler = engine::GameObject::Create("Scheduler")->AddComponent<framework::Scheduler>();
        for (auto& target : targets)
            scheduler->ScheduleMethod(
                &target, [&target] { ++target; }, interval);
        scheduler->Advance(kFrame, kFrame);  // the new tasks join the running list
    }
    engine::testing::EngineFixture world;
    std::vector<int> targets;
    framework::Scheduler* scheduler = nullptr;
};

// One frame's pass over N repeating tasks that all run (interval 0: every frame): the time reads, the
// liveness check of each target, the clock of each task and the call through its delegate.
void BM_SchedulerPassAllDue(benchmark::State& state) {
    SchedulerScene scene(state.range(0), 0.0f);
    for (auto _ : state) scene.scheduler->Advance(kFrame, kFrame);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SchedulerPassAllDue)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The same with tasks that are counting down and not due (the common case of delayed calls).
void BM_SchedulerPassNoneDue(benchmark::State& state) {
    SchedulerScene scene(state.range(0), 1.0e6f);
    for (auto _ : state) scene.scheduler->Advance(kFrame, kFrame);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SchedulerPassNoneDue)->Arg(1000)->Unit(benchmark::kMicrosecond);

// A whole engine frame whose only component is the scheduler with N due tasks.
void BM_EngineFrameWithScheduler(benchmark::State& state) {
    SchedulerScene scene(state.range(0), 0.0f);
    scene.world.StepFrames(2);
    for (auto _ : state) scene.world.StepFrame();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_EngineFrameWithScheduler)->Arg(0)->Arg(1000)->Unit(benchmark::kMicrosecond);

// N one-shot calls posted and run each frame: the lock, the move into the running list, the call and the
// removal at the next frame's start.
void BM_SchedulerOneShotsPerFrame(benchmark::State& state) {
    SchedulerScene scene(0, 0.0f);
    int counter = 0;
    for (auto _ : state) {
        for (int64_t i = 0; i < state.range(0); ++i)
            scene.scheduler->CallMethodWithDelay(
                &counter, [&counter] { ++counter; }, 0.0f);
        scene.scheduler->Advance(kFrame, kFrame);
    }
    benchmark::DoNotOptimize(counter);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SchedulerOneShotsPerFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The floor: the same number of calls through std::function from a plain vector.
void BM_PlainFunctionCalls(benchmark::State& state) {
    std::vector<int> targets(static_cast<size_t>(state.range(0)));
    std::vector<std::function<void()>> calls;
    for (auto& target : targets) calls.emplace_back([&target] { ++target; });
    for (auto _ : state) {
        for (auto& call : calls) call();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PlainFunctionCalls)->Arg(1000)->Unit(benchmark::kMicrosecond);

// One look-up of a component singleton that exists (the pools' manager, asked for by every spawn): a check
// of the kept weak handle, with no lock taken.
void BM_SingletonComponentInstance(benchmark::State& state) {
    engine::testing::EngineFixture world;
    framework::PoolManager::Instance();
    for (auto _ : state) benchmark::DoNotOptimize(framework::PoolManager::Instance());
    framework::StaticState::ResetAll();
}
BENCHMARK(BM_SingletonComponentInstance);

}  // namespace

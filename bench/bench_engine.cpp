#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/BenchSupport.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/testing/EngineFixture.h"

namespace {

struct EmptyUpdate : engine::Behaviour {
    void Update() override {}
};

// The engine's cost of one frame with N active objects, each with one component whose Update is empty:
// time, the start and fixed passes, the Update loop with its checks and failure guard, routines, LateUpdate,
// the end of the frame.
void BM_FrameWithEmptyUpdates(benchmark::State& state) {
    engine::testing::EngineFixture world;
    for (int64_t i = 0; i < state.range(0); ++i)
        engine::GameObject::Create("Object")->AddComponent<EmptyUpdate>();
    world.StepFrames(2);  // every Start done, the lists settled
    bench::AllocationScope allocations;
    for (auto _ : state) world.StepFrame();
    allocations.Report(state);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithEmptyUpdates)->Arg(0)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The floor: the same number of virtual calls from a plain vector.
struct PlainBase {
    virtual ~PlainBase() = default;
    virtual void Update() = 0;
};
struct PlainEmpty : PlainBase {
    void Update() override {}
};

void BM_PlainVirtualUpdates(benchmark::State& state) {
    std::vector<std::unique_ptr<PlainBase>> objects;
    for (int64_t i = 0; i < state.range(0); ++i) objects.push_back(std::make_unique<PlainEmpty>());
    for (auto _ : state) {
        for (auto& o : objects) {
            PlainBase* p = o.get();
            benchmark::DoNotOptimize(p);  // keep the call virtual
            p->Update();
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PlainVirtualUpdates)->Arg(10000)->Unit(benchmark::kMicrosecond);

// A steady frame allocates nothing, however many components it updates.
const bool kTargets = [] {
    for (const char* n :
         {"BM_FrameWithEmptyUpdates/0", "BM_FrameWithEmptyUpdates/1000", "BM_FrameWithEmptyUpdates/10000"})
        bench::AllocationTarget(n, 0.0);
    return true;
}();

}  // namespace

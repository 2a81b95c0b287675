// Raising a lang::Event against the floor, a plain vector of std::function called in a loop: with 1, 10 and
// 100 handlers, the raise over the snapshot of an unchanged list. Targets: at most 3 times the floor with 1
// and with 100 handlers, and no allocation per raise.

#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

#include "bench/BenchSupport.h"
#include "platform/lang/Event.h"

namespace {

struct Sink {
    int64_t total = 0;
    void On(int v) { total += v; }
};

void BM_EventRaise(benchmark::State& state) {
    lang::Event<int> e;
    std::vector<Sink> sinks(static_cast<size_t>(state.range(0)));
    for (auto& s : sinks) e += {&s, &Sink::On};
    e.Raise(0);  // the snapshot of the new list is made here, once
    bench::AllocationScope allocations;
    for (auto _ : state) e.Raise(1);
    allocations.Report(state);
    benchmark::DoNotOptimize(sinks.front().total);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_EventRaise)->Arg(1)->Arg(10)->Arg(100);

// A raise from another thread than the event's home (its first raiser): the snapshot is shared under the
// lock.
void BM_EventRaiseOffItsHomeThread(benchmark::State& state) {
    static lang::Event<int> e;
    static std::vector<Sink> sinks(100);
    if (state.thread_index() == 0 && e.Empty())
        for (auto& s : sinks) e += {&s, &Sink::On};
    for (auto _ : state) e.Raise(1);
}
BENCHMARK(BM_EventRaiseOffItsHomeThread)->Threads(2);

void BM_PlainCallbacks(benchmark::State& state) {
    std::vector<Sink> sinks(static_cast<size_t>(state.range(0)));
    std::vector<std::function<void(int)>> fns;
    for (auto& s : sinks) fns.push_back([&s](int v) { s.On(v); });
    for (auto _ : state)
        for (auto& f : fns) f(1);
    benchmark::DoNotOptimize(sinks.front().total);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PlainCallbacks)->Arg(1)->Arg(10)->Arg(100);

const bool kTargets = [] {
    bench::RatioTarget("BM_EventRaise/1", "BM_PlainCallbacks/1", 3.0);
    bench::RatioTarget("BM_EventRaise/100", "BM_PlainCallbacks/100", 3.0);
    for (const char* n : {"BM_EventRaise/1", "BM_EventRaise/10", "BM_EventRaise/100"})
        bench::AllocationTarget(n, 0.0);
    return true;
}();

}  // namespace

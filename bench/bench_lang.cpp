#include <benchmark/benchmark.h>

#include "platform/lang/Event.h"

namespace {

struct Sink {
    int64_t total = 0;
    void On(int v) { total += v; }
};

// Raising copies a snapshot of the handlers, then calls each.
void BM_EventRaise(benchmark::State& state) {
    lang::Event<int> e;
    std::vector<Sink> sinks(static_cast<size_t>(state.range(0)));
    for (auto& s : sinks) e += {&s, &Sink::On};
    for (auto _ : state) e.Raise(1);
    benchmark::DoNotOptimize(sinks.front().total);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_EventRaise)->Arg(1)->Arg(10)->Arg(100);

// The floor: a plain vector of std::function called in a loop.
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

}  // namespace

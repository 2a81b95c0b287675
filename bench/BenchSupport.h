#pragma once
// What every benchmark program shares: a count of heap allocations (this program replaces operator new),
// and targets checked after the run: a benchmark's time over its plain floor's, measured in the same run,
// and its allocations per iteration. The program's main prints each target with its measured value and
// exits with 1 when one is missed. On a busy machine run with repetitions, interleaved, so that the
// medians are compared:
//     --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

namespace bench {

/// operator new calls in this process so far (every thread).
uint64_t Allocations();

/// Counts the allocations made while it lives; Report puts them per iteration into the state's counters as
/// "allocs/iter".
class AllocationScope {
  public:
    AllocationScope() : start_(Allocations()) {}
    void Report(benchmark::State& state) const;

  private:
    uint64_t start_;
};

/// After the run: `name`'s CPU time at most `maxRatio` times `floor`'s (both full benchmark names, as
/// printed, e.g. "BM_EventRaise/1").
void RatioTarget(std::string name, std::string floor, double maxRatio);
/// After the run: the counter `counter` of `name` at most `max` (a ratio a benchmark measured itself).
void CounterTarget(std::string name, std::string counter, double max);
/// After the run: `name`'s "allocs/iter" at most `maxPerIteration`.
void AllocationTarget(std::string name, double maxPerIteration);
/// After the run: `name`'s CPU time an iteration at most `maxMilliseconds`.
void TimeTarget(std::string name, double maxMilliseconds);

}  // namespace bench

/*
 * Counts heap allocations through replaced operator new forms, and judges benchmark results
 * against limits registered beforehand. The target functions append to four lists, which may
 * happen in static initialisers; main then runs the benchmarks with a Recorder that prints each
 * result and keeps it by name, and walks the lists afterwards. The name is the one link between a
 * target and its result, so a target whose benchmark left no result is passed over and does not
 * count as missed.
 */
#include "bench/BenchSupport.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>
#include <set>
#include <vector>

#include <unistd.h>

namespace {

// Constant-initialised, so allocations made by static initialisers before main are counted too.
std::atomic<uint64_t> g_allocations{0};

void* Allocate(std::size_t size) {
    // Relaxed order is enough: the number is only a tally and no other memory is published through
    // it.
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would look like a failure here, while operator new must
    // return a non-null pointer even for size 0.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t align) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    auto a = static_cast<std::size_t>(align);
    // The size is rounded up to a multiple of the alignment, as aligned_alloc may require: 40
    // bytes at alignment 32 ask for (40 + 31) / 32 * 32 = 64.
    if (void* p = std::aligned_alloc(a, (size + a - 1) / a * a)) return p;
    throw std::bad_alloc();
}

struct Ratio {
    std::string name, floor;
    double limit;
};
struct Allocs {
    std::string name;
    double limit;
};
struct CounterLimit {
    std::string name, counter;
    double limit;
};
// The lists are function-local statics, so a target registered by another file's static
// initialiser finds its list already constructed, whatever the order of initialisation.
std::vector<Ratio>& Ratios() {
    static std::vector<Ratio> r;
    return r;
}
std::vector<Allocs>& AllocationLimits() {
    static std::vector<Allocs> a;
    return a;
}
std::vector<CounterLimit>& CounterLimits() {
    static std::vector<CounterLimit> c;
    return c;
}
struct TimeLimit {
    std::string name;
    double milliseconds;
};
std::vector<TimeLimit>& TimeLimits() {
    static std::vector<TimeLimit> t;
    return t;
}

// Keeps each benchmark's time and counters while the console shows them as usual.
class Recorder final : public benchmark::ConsoleReporter {
  public:
    struct Result {
        double time = 0.0;
        double seconds = 0.0;  ///< the same time in seconds
        // Negative means that the benchmark reported no "allocs/iter"; main then skips its
        // allocation target.
        double allocs = -1.0;
        std::map<std::string, double> counters;
    };
    std::map<std::string, Result> results;
    // Names whose stored result is a median, which a single run must not replace.
    std::set<std::string> medians;

    // Colour codes are written only to a terminal, so redirected output stays plain text.
    Recorder() : ConsoleReporter(isatty(fileno(stdout)) ? OO_Color : OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        // With repetitions the median stands for the benchmark; otherwise its one run.
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            // Drops the other aggregates, such as mean and standard deviation, which would
            // otherwise overwrite the result under the same name.
            if (!median && run.run_type != Run::RT_Iteration) continue;
            std::string name = run.run_name.str();
            if (!median && medians.count(name)) continue;
            if (median) medians.insert(name);
            Result& r = results[name];
            r.time = run.GetAdjustedCPUTime();  // less disturbed than real time by a busy machine
            // Undoes the benchmark's display unit: 250 in microseconds, with a multiplier of 1e6,
            // becomes 0.00025 s.
            r.seconds = r.time / benchmark::GetTimeUnitMultiplier(run.time_unit);
            if (auto it = run.counters.find("allocs/iter"); it != run.counters.end())
                r.allocs = it->second.value;
            for (const auto& [key, counter] : run.counters) r.counters[key] = counter.value;
        }
    }
};

}  // namespace

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
// The nothrow forms go through the same counter and turn bad_alloc into the null their callers
// test for.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new(std::size_t size, std::align_val_t align) {
    return AllocateAligned(size, align);
}
void* operator new[](std::size_t size, std::align_val_t align) {
    return AllocateAligned(size, align);
}
// Every delete form ends in free, which accepts memory from both malloc and aligned_alloc; a
// change of allocator above has to change these as well.
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}

namespace bench {

uint64_t Allocations() {
    return g_allocations.load(std::memory_order_relaxed);
}

void AllocationScope::Report(benchmark::State& state) const {
    // Read before the counters are touched, since inserting the entry below can itself allocate.
    // 500 allocations over 200 iterations give 2.5; with no iterations the plain count is
    // reported.
    double made = static_cast<double>(Allocations() - start_);
    state.counters["allocs/iter"] =
        benchmark::Counter(state.iterations() > 0 ? made / static_cast<double>(state.iterations()) : made);
}

void RatioTarget(std::string name, std::string floor, double maxRatio) {
    Ratios().push_back({std::move(name), std::move(floor), maxRatio});
}

void CounterTarget(std::string name, std::string counter, double max) {
    CounterLimits().push_back({std::move(name), std::move(counter), max});
}

void AllocationTarget(std::string name, double maxPerIteration) {
    AllocationLimits().push_back({std::move(name), maxPerIteration});
}

void TimeTarget(std::string name, double maxMilliseconds) {
    TimeLimits().push_back({std::move(name), maxMilliseconds});
}

}  // namespace bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Initialize has removed the library's own flags by now, so whatever remains is unknown.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Recorder recorder;
    benchmark::RunSpecifiedBenchmarks(&recorder);
    benchmark::Shutdown();
    bool missed = false;
    // Set by the first target that is checked, so the heading is printed once, and not at all when
    // none applies.
    bool any = false;
    for (const Ratio& r : Ratios()) {
        auto a = recorder.results.find(r.name), b = recorder.results.find(r.floor);
        if (a == recorder.results.end() || b == recorder.results.end()) continue;  // filtered out
        if (!any) std::printf("\nTargets:\n");
        any = true;
        // Each time is in its benchmark's own display unit, so the pair must share one: 30 against
        // a floor of 20 gives 1.5x.
        double ratio = a->second.time / b->second.time;
        bool ok = ratio <= r.limit;
        missed = missed || !ok;
        std::printf("  %-44s %6.3fx %-34s (at most %.2fx) %s\n", r.name.c_str(), ratio,
                    ("of " + r.floor).c_str(), r.limit, ok ? "met" : "MISSED");
    }
    for (const CounterLimit& l : CounterLimits()) {
        auto a = recorder.results.find(l.name);
        if (a == recorder.results.end()) continue;
        auto c = a->second.counters.find(l.counter);
        // A counter the benchmark never set is passed over like a benchmark that did not run.
        if (c == a->second.counters.end()) continue;
        if (!any) std::printf("\nTargets:\n");
        any = true;
        bool ok = c->second <= l.limit;
        missed = missed || !ok;
        std::printf("  %-44s %6.3f %-34s (at most %.2f) %s\n", l.name.c_str(), c->second, l.counter.c_str(),
                    l.limit, ok ? "met" : "MISSED");
    }
    for (const Allocs& l : AllocationLimits()) {
        auto a = recorder.results.find(l.name);
        if (a == recorder.results.end() || a->second.allocs < 0.0) continue;
        if (!any) std::printf("\nTargets:\n");
        any = true;
        bool ok = a->second.allocs <= l.limit;
        missed = missed || !ok;
        std::printf("  %-44s %8.2f allocations an iteration (at most %.2f) %s\n", l.name.c_str(),
                    a->second.allocs, l.limit, ok ? "met" : "MISSED");
    }
    for (const TimeLimit& l : TimeLimits()) {
        auto a = recorder.results.find(l.name);
        if (a == recorder.results.end()) continue;
        if (!any) std::printf("\nTargets:\n");
        any = true;
        // Starts from seconds, so the limit holds whatever unit the benchmark displays: 0.00025 s
        // is 0.25 ms.
        double ms = a->second.seconds * 1000.0;
        bool ok = ms <= l.milliseconds;
        missed = missed || !ok;
        std::printf("  %-44s %8.3f ms an iteration (at most %.3f) %s\n", l.name.c_str(), ms, l.milliseconds,
                    ok ? "met" : "MISSED");
    }
    return missed ? 1 : 0;
}

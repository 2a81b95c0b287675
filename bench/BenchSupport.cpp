#include "bench/BenchSupport.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>
#include <vector>

#include <unistd.h>

namespace {

std::atomic<uint64_t> g_allocations{0};

void* Allocate(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t align) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    auto a = static_cast<std::size_t>(align);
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
std::vector<Ratio>& Ratios() {
    static std::vector<Ratio> r;
    return r;
}
std::vector<Allocs>& AllocationLimits() {
    static std::vector<Allocs> a;
    return a;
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
        double realTime = 0.0;
        double seconds = 0.0;  ///< the real time in seconds
        double allocs = -1.0;
    };
    std::map<std::string, Result> results;

    Recorder() : ConsoleReporter(isatty(fileno(stdout)) ? OO_Color : OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
            Result& r = results[run.benchmark_name()];
            r.realTime = run.GetAdjustedRealTime();
            r.seconds = r.realTime / benchmark::GetTimeUnitMultiplier(run.time_unit);
            if (auto it = run.counters.find("allocs/iter"); it != run.counters.end())
                r.allocs = it->second.value;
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
    double made = static_cast<double>(Allocations() - start_);
    state.counters["allocs/iter"] =
        benchmark::Counter(state.iterations() > 0 ? made / static_cast<double>(state.iterations()) : made);
}

void RatioTarget(std::string name, std::string floor, double maxRatio) {
    Ratios().push_back({std::move(name), std::move(floor), maxRatio});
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
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Recorder recorder;
    benchmark::RunSpecifiedBenchmarks(&recorder);
    benchmark::Shutdown();
    bool missed = false;
    bool any = false;
    for (const Ratio& r : Ratios()) {
        auto a = recorder.results.find(r.name), b = recorder.results.find(r.floor);
        if (a == recorder.results.end() || b == recorder.results.end()) continue;  // filtered out
        if (!any) std::printf("\nTargets:\n");
        any = true;
        double ratio = a->second.realTime / b->second.realTime;
        bool ok = ratio <= r.limit;
        missed = missed || !ok;
        std::printf("  %-44s %6.3fx %-34s (at most %.2fx) %s\n", r.name.c_str(), ratio,
                    ("of " + r.floor).c_str(), r.limit, ok ? "met" : "MISSED");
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
        double ms = a->second.seconds * 1000.0;
        bool ok = ms <= l.milliseconds;
        missed = missed || !ok;
        std::printf("  %-44s %8.3f ms an iteration (at most %.3f) %s\n", l.name.c_str(), ms, l.milliseconds,
                    ok ? "met" : "MISSED");
    }
    return missed ? 1 : 0;
}

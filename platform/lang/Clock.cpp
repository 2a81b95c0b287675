/*
 * Keeps one process-wide clock pointer, where null stands for the system clock, and lets a scope
 * swap it and put the old one back.
 */
#include "platform/lang/Clock.h"

#include <chrono>

namespace lang {
namespace {
std::atomic<IClock*> g_clock{nullptr};

SystemClock& TheSystemClock() {
    static SystemClock clock;
    return clock;
}
}  // namespace

int64_t SystemClock::UtcNowTicks() const {
    auto since = std::chrono::system_clock::now().time_since_epoch();
    // Whole nanoseconds divided by 100 are ticks: one second is 1,000,000,000 ns, or 10,000,000
    // ticks.
    return UnixEpochTicks + std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
}

double SystemClock::MonotonicSeconds() const {
    // Zero is the first call of this method, not the start of the process.
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// 2026-01-01T00:00:00Z
ManualClock::ManualClock() : utcTicks_(UnixEpochTicks + int64_t{1767225600} * TicksPerSecond) {}

ManualClock::ManualClock(int64_t utcTicks) : utcTicks_(utcTicks) {}

double ManualClock::MonotonicSeconds() const {
    return static_cast<double>(monotonicTicks_.load()) / TicksPerSecond;
}

void ManualClock::Advance(double seconds) {
    if (seconds <= 0) return;
    // The 0.5 rounds to the nearest tick: 1/60 s is 166,666.67 ticks and becomes 166,667.
    auto ticks = static_cast<int64_t>(seconds * TicksPerSecond + 0.5);
    utcTicks_.fetch_add(ticks);
    monotonicTicks_.fetch_add(ticks);
}

IClock& Clock::Get() {
    IClock* c = g_clock.load(std::memory_order_acquire);
    return c ? *c : TheSystemClock();
}

void Clock::Set(IClock* clock) {
    g_clock.store(clock, std::memory_order_release);
}

ScopedClock::ScopedClock(IClock& clock) : previous_(g_clock.load()) {
    Clock::Set(&clock);
}

// Nested scopes must end in reverse order, or an older clock replaces one still in use.
ScopedClock::~ScopedClock() {
    Clock::Set(previous_);
}

}  // namespace lang

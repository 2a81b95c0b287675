#pragma once
// The one injectable clock. Every read of "now" and every frame time goes through Clock::Get(),
// so tests set dates and step frames without sleeping.

#include <atomic>
#include <cstdint>
#include <mutex>

namespace lang {

constexpr int64_t TicksPerSecond = 10'000'000;  ///< a tick is 100 ns
constexpr int64_t TicksPerMillisecond = 10'000;
constexpr int64_t UnixEpochTicks =
    621'355'968'000'000'000;  ///< 1970-01-01T00:00:00Z in ticks since 0001-01-01

class IClock {
  public:
    virtual ~IClock() = default;
    /// Now, UTC, in ticks since 0001-01-01T00:00:00.
    virtual int64_t UtcNowTicks() const = 0;
    /// Seconds since an arbitrary start; never goes back. Frame times and real-time waits read it.
    virtual double MonotonicSeconds() const = 0;
};

/// The machine's clocks.
class SystemClock final : public IClock {
  public:
    int64_t UtcNowTicks() const override;
    double MonotonicSeconds() const override;
};

/// A clock that moves only when told. Safe to read from any thread.
class ManualClock final : public IClock {
  public:
    /// Starts at 2026-01-01T00:00:00Z, monotonic 0.
    ManualClock();
    explicit ManualClock(int64_t utcTicks);
    int64_t UtcNowTicks() const override { return utcTicks_.load(); }
    double MonotonicSeconds() const override;
    void SetUtcNowTicks(int64_t ticks) { utcTicks_.store(ticks); }
    /// Moves both readings forward by `seconds` (>= 0).
    void Advance(double seconds);

  private:
    std::atomic<int64_t> utcTicks_;
    std::atomic<int64_t> monotonicTicks_{0};
};

class Clock {
  public:
    /// The clock in use (the system clock unless one was set).
    static IClock& Get();
    /// Sets the clock in use; nullptr restores the system clock. The clock must outlive its use.
    static void Set(IClock* clock);
    static int64_t UtcNowTicks() { return Get().UtcNowTicks(); }
    static double MonotonicSeconds() { return Get().MonotonicSeconds(); }
};

/// Sets a clock for the life of a scope, then puts the previous one back.
class ScopedClock {
  public:
    explicit ScopedClock(IClock& clock);
    ~ScopedClock();
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;

  private:
    IClock* previous_;
};

}  // namespace lang

#pragma once
// Timed waits for tasks. Delay hands out a task that completes once Clock::MonotonicSeconds() has passed its
// due time. Nothing completes a delay on its own: a process-wide timer queue holds them, and whoever owns the
// frame loop pumps it. The engine's main loop calls TaskDelay::Pump() once a frame on the main thread; tests
// advance a ManualClock and call it themselves, so no test sleeps. A coroutine awaiting a delay resumes on
// the context it suspended on (the co_await machinery posts there), or on the pumping thread when it had
// none. Due times are read on the clock in use when the delay is created: swap clocks only with no delay
// pending.

#include <cstddef>
#include <cstdint>

#include "platform/lang/CancellationToken.h"
#include "platform/lang/Task.h"

namespace lang {

/// A task that completes once `milliseconds` have passed on the clock, at the first Pump after that; canceled
/// when `cancellation` is cancelled first (at once, on the cancelling thread). 0 gives a completed task, an
/// already cancelled token a canceled one. A negative delay throws ArgumentOutOfRangeException.
Task<void> Delay(int32_t milliseconds, CancellationToken cancellation = {});

/// The timer queue behind Delay.
class TaskDelay {
  public:
    /// Completes, on the calling thread, every pending delay that is due, earliest first (equal due times in
    /// the order they were made). Returns how many completed.
    /// Safe from any thread, including from work that a completion resumes.
    static size_t Pump();
    /// Delays neither completed nor canceled yet.
    static size_t PendingCount();
};

}  // namespace lang

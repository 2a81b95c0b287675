#pragma once
// The framework keeps process-wide state the way its statics do (the locator's container, the scheduler
// instance, singleton bookkeeping, cached settings assets). Each holder registers a reset here, so a test
// can put the whole framework back to its first-use state between cases. The running program never resets.

namespace framework {

class StaticState {
  public:
    /// Adds a reset function; the same function registered again is kept once. Safe from any thread.
    static void Register(void (*reset)());
    /// Runs every registered reset, last registered first. Main thread, with no engine frame running.
    static void ResetAll();
};

}  // namespace framework

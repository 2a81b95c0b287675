#pragma once
// Foreground play time: seconds of scaled game time since the last entry into the background, counted once
// per frame while the application is in the foreground. Start() runs when the application loads, before
// the first scene. The background handler (the Java thread on leaving) and the per-frame step (the main
// thread) share the value under a lock.

namespace game {

class TimeCollector {
  public:
    /// Counts from now and follows the background event. A second call does nothing.
    static void Start();
    static float Value();
    static void SetValue(float seconds);
    /// Leaving stops the count, returning resumes it.
    static void OnEnteredBackground(bool entered);
    /// Value back to 0.
    static void Reset();

  private:
    static void Step();
    static void ResetStatics();
};

}  // namespace game

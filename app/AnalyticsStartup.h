#pragma once
// The analytics objects the game's start-up does not make itself: the persistent direct reporter
// (AnalyticsSystem) and the play-time collector before the first frame, and at the end the sends still on
// their way.

namespace app {

class AnalyticsStartup {
  public:
    /// Makes the persistent object "AnalyticsSystem" with the reporter and starts counting play time. Main
    /// thread, after the per-frame hub exists and before the first frame.
    static void CreateReporter();
    /// Lets the sends running on workers finish and sends the reports still buffered. After the main loop,
    /// while the device still exists.
    static void Shutdown();
};

}  // namespace app

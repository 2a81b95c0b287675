#pragma once
// The analytics part of start-up, until the game's own start-up object holds it: the persistent direct
// reporter (AnalyticsSystem), made before the first level can start.

namespace app {

class AnalyticsStartup {
  public:
    /// Makes the persistent object "AnalyticsSystem" with the reporter. Main thread, engine running, before
    /// the first frame.
    static void CreateReporter();
};

}  // namespace app

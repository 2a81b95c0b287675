#pragma once
// The analytics part of start-up, until the game's own start-up object holds it: the analytics classes the
// start-up queue names, the analytics settings with the attribution and Firebase back-ends, the persistent
// direct reporter (AnalyticsSystem) and the play-time collector, the game's analytics session once the queue
// has completed, and at the end the sends still on their way.

namespace app {

class AnalyticsStartup {
  public:
    /// Registers the classes and the analytics settings (IAnalyticsManagerSettings). Main thread, engine
    /// running, before the start-up queue runs.
    static void RegisterServices();
    /// Makes the persistent object "AnalyticsSystem" with the reporter and starts counting play time. Main
    /// thread, after the per-frame hub exists and before the first frame.
    static void CreateReporter();
    /// The game's analytics session: its start events, one more session, and the attribution identifier's
    /// event AttributionIdDelay seconds of game time later. When the start-up queue has completed.
    static void OnStartUpCompleted();
    static constexpr float AttributionIdDelay = 3.0f;
    /// Lets the sends running on workers finish and sends the reports still buffered. After the main loop,
    /// while the device still exists.
    static void Shutdown();
};

}  // namespace app

#pragma once
// The framework's part of start-up, as far as it exists: the application identifier from the store section
// of the target settings asset, the per-frame hub before the first frame, then the
// start-up queue over its configuration asset. Without the asset start-up stops there. Progress, errors and
// completion go to the debug log (CustomDebug). The game's own start-up object takes this over when it
// exists.

namespace app {

class FrameworkStartup {
  public:
    /// Main thread, with the engine created and before its first frame.
    static void Run();
};

}  // namespace app

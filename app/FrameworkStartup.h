#pragma once
// What the framework needs before the game's first scene: the application identifier from the store
// section of the target settings asset, the main-thread dispatcher, the "guids" map (so asset links resolve
// at once), the hook of the activity's visibility and the per-frame hub. The game's root then starts the
// services (game/shell/startup).

namespace app {

class FrameworkStartup {
  public:
    /// Main thread, with the engine created and before its first frame.
    static void Run();
};

}  // namespace app

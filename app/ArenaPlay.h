#pragma once
// Plays the arena level after level until the game's shell takes over: the saved level first; a won level
// credits its coins and goes on to the next, a lost one credits its coins and plays the same level again.

namespace app {

class ArenaPlay {
  public:
    /// Creates the tutorial and the arena resource and starts the saved level in the next frame, once the
    /// tutorial has started. False, logged, when the arena resource is missing.
    static bool Start();
};

}  // namespace app

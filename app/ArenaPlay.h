#pragma once
// Plays the arena level after level until the game's shell takes over: the saved level first; a won level
// credits its coins and goes on to the next, a lost one credits its coins and plays the same level again.

namespace app {

class ArenaPlay {
  public:
    /// Creates the arena resource and starts the saved level. False, logged, when the resource is missing.
    static bool Start();
};

}  // namespace app

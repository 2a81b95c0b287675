#pragma once
// The one switch of all user-interface input: it turns the engine's current event system on or off. The
// last call wins; nested requests are not counted. Screens switch input off while they appear or disappear.
// Main thread.

namespace engine {
class EventSystem;
}

namespace game {

class EventSystemController {
  public:
    static void EnableEventSystem();
    static void DisableEventSystem();
    /// Whether input is on: the event system's enabled switch (true when there is none).
    static bool IsEnabled();

  private:
    /// The event system taken on first use (again once it is destroyed); null when the scene has none.
    static engine::EventSystem* EventSystem();
};

}  // namespace game

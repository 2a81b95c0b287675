#pragma once
// The advertising part of the game's start-up, until the game root takes it: before the start-up queue runs,
// the game's manager class is registered for the queue and the advertising settings are registered in the
// container (the mediation service, then the simulated network; the game's necessary-info object and a
// fresh A/B record); once the queue has completed, the necessary-info object starts listening and the
// manager's inactivity timer is made, counting while the A/B tests are initialised and no full-screen
// advertisement shows. Main thread.

#include <memory>

#include "game/shell/advertising/AdvertisingNecessaryGameData.h"

namespace game {

class AdvertisingStartup {
  public:
    /// Before the start-up queue runs; settings already registered are kept.
    static void Register();
    /// After the start-up queue has completed, with an engine running.
    static void OnStartUpCompleted();
    /// The necessary-info object handed to the settings, or null before Register.
    static std::shared_ptr<AdvertisingNecessaryGameData> NecessaryGameData();

  private:
    static void ResetStatics();
};

}  // namespace game

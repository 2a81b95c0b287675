#pragma once
// The advertising part of the game's start-up, until the game root takes it: before the start-up queue runs,
// the game's manager class is registered for the queue and the advertising settings are registered in the
// container (the mediation service, then the simulated network; the game's necessary-info object and a
// fresh A/B record); once the queue has completed, the necessary-info object starts listening and the
// manager's inactivity timer is made, counting while the A/B tests are initialised and no full-screen
// advertisement shows. Main thread.

#include <memory>
#include <vector>

#include "game/shell/advertising/AdvertisingNecessaryGameData.h"

namespace framework {
class IAdvertisingService;
}

namespace game {

class InGameAbTestData;

class AdvertisingStartup {
  public:
    /// Before the start-up queue runs; settings already registered are kept.
    static void Register();
    /// The same with the game's necessary-info object and A/B record given.
    static void Register(std::shared_ptr<AdvertisingNecessaryGameData> data,
                         std::shared_ptr<InGameAbTestData> abTestData);
    /// After the start-up queue has completed, with an engine running: the necessary-info object's listeners,
    /// then the inactivity timer.
    static void OnStartUpCompleted();
    /// The advertising manager's inactivity timer, counting while the A/B tests are initialised and no
    /// full-screen advertisement shows; nothing without the game's manager.
    static void CreateInactivityTimer();
    /// The necessary-info object handed to the settings, or null before Register.
    static std::shared_ptr<AdvertisingNecessaryGameData> NecessaryGameData();
    /// The game's ad networks, in the manager's order: the mediation service, then the simulated network.
    static std::vector<std::shared_ptr<framework::IAdvertisingService>> AdServices();

  private:
    static void ResetStatics();
};

}  // namespace game

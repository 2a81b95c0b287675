#pragma once
// The game's side of the service start-up: it hands the framework's start-up queue what the services need
// (the analytics settings with the attribution and Firebase back-ends, the advertising settings with the
// mediation service, the simulated network, the game's necessary-info object and A/B record, the purchase
// analytics' parameters), then runs the queue over its configuration asset and raises
// OnServicesInitialized once every service has started. A service that reports Failed stops the queue for
// good: the log names the service and its status, and OnServicesInitialized never comes. Without the
// configuration asset the settings are registered and nothing more happens. Main thread.

#include <memory>

#include "platform/lang/Event.h"

namespace framework {
class InitializationQueue;
}

namespace game {

class InGameAbTestData;

class ServiceInitialization {
  public:
    ServiceInitialization();

    /// Raised once, when the start-up queue has completed.
    lang::Event<> OnServicesInitialized;

    /// Registers the settings and runs the queue.
    void Initialize();
    /// The A/B record handed to the advertising settings (the built-in defaults).
    const std::shared_ptr<InGameAbTestData>& AbTestData() const { return inGameAbTestData_; }
    bool IsCompleted() const { return completed_; }

    /// The purchase-analytics parameter and its value when no placement is stored.
    static constexpr const char* PlacementParameter = "placement";
    static constexpr const char* NoPlacement = "no_placement_specified";
    /// The error handler's text: "Error has occured while initialization: <status>".
    static constexpr const char* ErrorFormat = "Error has occured while initialization: {0}";

    /// The store's classes and the purchase-analytics parameter "placement" (the path "placement" of the
    /// data-state service, "no_placement_specified" when nothing is stored there).
    static void RegisterPurchaseAnalyticsParameters();
    /// The game's catalogue starts listening as soon as the queue has bound the store manager, before the
    /// store's start reports, so a purchase an earlier run left unfinished is credited when it comes again.
    static void WatchQueueForTheCatalogue(framework::InitializationQueue& queue);

  private:
    void OnInitQueueComplete();

    std::shared_ptr<InGameAbTestData> inGameAbTestData_;
    bool completed_ = false;
};

}  // namespace game

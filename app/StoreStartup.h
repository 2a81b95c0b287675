#pragma once
// The store's part of start-up, until the game's own start-up object holds it: the store's classes the
// start-up queue names, the purchase-analytics parameter "placement", and the game's catalogue (IAPs), which
// subscribes as soon as the queue has bound the store manager, before the store's start reports, so a
// purchase an earlier run left unfinished is heard and credited when the store delivers it again.

namespace framework {
class InitializationQueue;
}

namespace app {

class StoreStartup {
  public:
    static constexpr const char* PlacementParameter = "placement";
    static constexpr const char* NoPlacement = "no_placement_specified";

    /// Registers the classes and the purchase-analytics parameters (IPurchaseAnalyticsParameters). Main
    /// thread, before the start-up queue runs.
    static void RegisterServices();
    /// Initialises the catalogue once the queue has bound the store manager. Before the queue runs.
    static void WatchQueue(framework::InitializationQueue& queue);
};

}  // namespace app

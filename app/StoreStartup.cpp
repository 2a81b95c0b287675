/*
 * Binds the store's types and analytics parameters as services, and hooks the start-up queue so
 * that the catalogue is initialised on the first post-init signal that finds a store manager.
 */
#include "app/StoreStartup.h"

#include <memory>

#include "framework/services/InitializationQueue.h"
#include "framework/services/Services.h"
#include "game/shell/store/IAPs.h"
#include "services/store/PurchaseAnalyticsParameters.h"
#include "services/store/StoreTypes.h"

namespace app {

void StoreStartup::RegisterServices() {
    services::RegisterStoreTypes();
    auto parameters = std::make_shared<services::PurchaseAnalyticsParametersImplementor>();
    parameters->SetParameter(PlacementParameter, [] { return std::string(NoPlacement); });
    framework::Services::CreateServiceSingleton<framework::IPurchaseAnalyticsParameters,
                                                services::PurchaseAnalyticsParametersImplementor>(parameters);
}

void StoreStartup::WatchQueue(framework::InitializationQueue& queue) {
    // Held by shared pointer because the handler outlives this call; once set, later signals
    // return early and the catalogue is initialised one time.
    auto done = std::make_shared<bool>(false);
    queue.OnServicePostInit().Add([done] {
        if (*done || !framework::Services::StoreManager()) return;
        *done = true;
        game::IAPs::Initialize();
    });
}

}  // namespace app

#pragma once
// Registers the store's classes that the start-up queue and the settings assets name
// ("Modules.Store.StoreManager", "Modules.Store.StoreSettings",
// "Modules.AppsFlyer.PurchaseAnalyticsImplementor", ...). Call it before the queue runs; calling again does
// nothing new.

namespace services {

void RegisterStoreTypes();

}  // namespace services

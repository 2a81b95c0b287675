/*
 * Hands the store's service, settings and analytics types to the type registry in a single call,
 * which relies on the DescribeType overload of each.
 */
#include "services/store/StoreTypes.h"

#include "platform/lang/TypeRegistry.h"
#include "services/store/PurchaseAnalyticsImplementor.h"
#include "services/store/PurchaseAnalyticsParameters.h"
#include "services/store/StoreItem.h"
#include "services/store/StoreManager.h"
#include "services/store/StoreSettings.h"

namespace services {

void RegisterStoreTypes() {
    // The entry, id and subscription types are listed beside StoreSettings because its catalogue
    // field is built from them.
    lang::TypeRegistry::Register<StoreManager, StoreSettings, StoreItemSettings, StoreIdInfo,
                                 SubscriptionType, StoreItem, PurchaseAnalyticsImplementor,
                                 PurchaseAnalyticsDummy, PurchaseAnalyticsParametersImplementor,
                                 PurchaseAnalyticsParametersDummy>();
}

}  // namespace services

/*
 * Passes eleven analytics, attribution and Firebase types to the type registry in a single call.
 */
#include "services/analytics/AnalyticsTypes.h"

#include "platform/lang/TypeRegistry.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/AnalyticsManagerSettings.h"
#include "services/analytics/AnalyticsProcessor.h"
#include "services/analytics/AnalyticsSystem.h"
#include "services/attribution/AppsFlyerAnalyticsServiceImplementor.h"
#include "services/attribution/AppsFlyerCrossPromoTracker.h"
#include "services/attribution/QroAppsFlyerManager.h"
#include "services/attribution/QroAppsFlyerSettings.h"
#include "services/firebase/FirebaseAnalyticsServiceImplementor.h"
#include "services/firebase/FirebaseManager.h"
#include "services/firebase/QroFirebaseSettings.h"

namespace services {

void RegisterAnalyticsTypes() {
    // A class joins the registry through this argument list, and its header must be included above
    // so that the template can see the type. The two enums described in CommonEvents have
    // descriptions too but are not listed, so this call does not register them.
    lang::TypeRegistry::Register<AnalyticsManager, AnalyticsProcessor, AnalyticsManagerSettings,
                                 AnalyticsSystem, AppsFlyerAnalyticsServiceImplementor,
                                 AppsFlyerCrossPromoTracker, QroAppsFlyerManager, QroAppsFlyerSettings,
                                 FirebaseAnalyticsServiceImplementor, QroFirebaseSettings, FirebaseManager>();
}

}  // namespace services

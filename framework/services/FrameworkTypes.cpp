/*
 * Hands the framework's classes to the type registry in a single call, so that names read from
 * data, such as the serviceClass of a start-up binding, can be resolved to types.
 */
#include "framework/services/FrameworkTypes.h"

#include "framework/android/AdvertisingIdentifierService.h"
#include "framework/android/SystemPopupService.h"
#include "framework/localisation/RichTextLocalizator.h"
#include "framework/localisation/TextLocalizator.h"
#include "framework/scheduling/Box2dColliderScaler.h"
#include "framework/scheduling/Scheduler.h"
#include "framework/services/InitializationQueueConfiguration.h"
#include "framework/services/RemoteAvailabilityService.h"
#include "framework/services/RequiredAbDataStorage.h"
#include "framework/services/TargetSettings.h"
#include "framework/storage/DataStateService.h"
#include "framework/storage/StatisticsManager.h"
#include "platform/lang/TypeRegistry.h"

namespace framework {

void RegisterFrameworkTypes() {
    // When TypeRegistry::Find does not know a class name, InitializationQueue::Apply logs it and
    // skips the binding, so a service named in the configuration has to be registered by then.
    lang::TypeRegistry::Register<Scheduler, RemoteAvailabilityService, InitializationQueueConfiguration,
                                 TargetSettings, RequiredAbDataStorage, DataStateService, StatisticsManager,
                                 AdvertisingIdentifierService, SystemPopupService, TextLocalizator,
                                 RichTextLocalizator, Box2dColliderScaler>();
}

}  // namespace framework

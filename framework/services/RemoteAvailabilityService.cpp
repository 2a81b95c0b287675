/*
 * Settles at start-up whether the application may run, and ends InitializeService through just one
 * of its two callbacks. The A/B service is taken from the container passed in, the pop-up service
 * from the static Services getter.
 */
#include "framework/services/RemoteAvailabilityService.h"

#include "framework/abstractions/IAbTestService.h"
#include "framework/abstractions/RemoteAvailabilityAbTestData.h"
#include "framework/services/InitQueueServiceAttribute.h"
#include "framework/services/Services.h"
#include "framework/util/CustomDebug.h"

namespace framework {

void DescribeType(lang::TypeBuilder<RemoteAvailabilityService>& t) {
    t.Named("Modules.General.RemoteAvailabilityService")
        .Interface<IInitializableService>()
        .Attribute(InitQueueServiceAttribute::Key, InitQueueServiceAttribute(3));
}

void RemoteAvailabilityService::InitializeService(host::IServiceContainer& container,
                                                  CompleteCallback onCompleteCallback,
                                                  ErrorCallback onErrorCallback) {
    if (auto abTests = container.GetService<IAbTestService>()) {
        // A missing record counts as enabled, the record's default.
        auto record = abTests->GetTestData<RemoteAvailabilityAbTestData>();
        if (record && !record->IsApplicationEnabled) {
            if (auto popups = Services::SystemPopupService())
                popups->ShowPopupWithoutButtons(PopupTitle, PopupMessage);
            // Reached with or without a pop-up service: the pop-up is optional, the log entry and
            // the Failed report are not.
            CustomDebug::LogError("Application is not allowed to run");
            onErrorCallback(*this, InitializationStatus::Failed);
            // Leaving here keeps the completion callback below from following the error callback.
            return;
        }
    }
    CustomDebug::Log("Application is allowed to run");
    onCompleteCallback();
}

}  // namespace framework

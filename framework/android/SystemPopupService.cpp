/*
 * Makes the static popup manager available as an injectable service. The start-up queue finds it
 * through its type description and calls InitializeService, after which the popup calls pass
 * straight to the manager. The object holds no state of its own.
 */
#include "framework/android/SystemPopupService.h"

#include <utility>

#include "framework/android/QroSystemPopupManager.h"
#include "framework/services/InitQueueServiceAttribute.h"

namespace framework {

void DescribeType(lang::TypeBuilder<SystemPopupService>& t) {
    // The attribute binds the service under ISystemPopupService, so users depend on the interface
    // and not on this class.
    t.Named("Modules.Android.SystemPopupService")
        .Interface<ISystemPopupService>()
        .Interface<IInitializableService>()
        .Attribute(InitQueueServiceAttribute::Key,
                   InitQueueServiceAttribute(-300, lang::TypeOf<ISystemPopupService>()));
}

// The container and the error callback are unnamed because they are not used; an exception from
// the manager's Initialize goes to the caller and completion is not reported.
void SystemPopupService::InitializeService(host::IServiceContainer&, CompleteCallback onCompleteCallback,
                                           ErrorCallback) {
    // Must come before the completion callback, so that code started by it can already show
    // popups.
    QroSystemPopupManager::Initialize();
    if (onCompleteCallback) onCompleteCallback();
}

void SystemPopupService::ShowPopupWithoutButtons(const std::string& title, const std::string& message) {
    QroSystemPopupManager::ShowPopupWithoutButtons(title, message);
}

void SystemPopupService::HidePopupWithoutButtons() {
    QroSystemPopupManager::HidePopupWithoutButtons();
}

void SystemPopupService::ShowPopUp(const std::string& title, const std::string& message,
                                   const std::string& buttonTitle, ButtonCallback callback) {
    // The callback is a by-value parameter, so it can be moved on without another copy.
    QroSystemPopupManager::ShowPopUp(title, message, buttonTitle, std::move(callback));
}

void SystemPopupService::ShowPopUpWithTwoButtons(const std::string& title, const std::string& message,
                                                 const std::string& firstButtonTitle,
                                                 const std::string& secondButtonTitle,
                                                 ButtonCallback firstButtonCallback,
                                                 ButtonCallback secondButtonCallback, bool isVerticalLayout) {
    // The first title belongs to the first callback and the second to the second; keep both pairs
    // in this order.
    QroSystemPopupManager::ShowPopUpWithTwoButtons(title, message, firstButtonTitle, secondButtonTitle,
                                                   std::move(firstButtonCallback),
                                                   std::move(secondButtonCallback), isVerticalLayout);
}

}  // namespace framework

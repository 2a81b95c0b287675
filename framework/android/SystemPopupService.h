#pragma once
// The start-up service behind ISystemPopupService: initialises QroSystemPopupManager and forwards to it.
//
// Start-up queue: order -300, bound under ISystemPopupService.
#include "framework/abstractions/ISystemPopupService.h"
#include "framework/services/IInitializableService.h"

namespace framework {

class SystemPopupService final : public ISystemPopupService, public IInitializableService {
  public:
    /// Initialises the manager and completes at once; never reports an error.
    void InitializeService(host::IServiceContainer& container, CompleteCallback onCompleteCallback,
                           ErrorCallback onErrorCallback) override;

    void ShowPopupWithoutButtons(const std::string& title, const std::string& message) override;
    void HidePopupWithoutButtons() override;
    void ShowPopUp(const std::string& title, const std::string& message, const std::string& buttonTitle,
                   ButtonCallback callback) override;
    void ShowPopUpWithTwoButtons(const std::string& title, const std::string& message,
                                 const std::string& firstButtonTitle, const std::string& secondButtonTitle,
                                 ButtonCallback firstButtonCallback, ButtonCallback secondButtonCallback,
                                 bool isVerticalLayout = true) override;
};

void DescribeType(lang::TypeBuilder<SystemPopupService>& t);

}  // namespace framework

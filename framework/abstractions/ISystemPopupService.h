/*
 * Declares how callers ask for message pop-ups: a buttonless one with a matching hide call, and
 * ones with one or two buttons, each button with its own callback.
 */
#pragma once
// The platform's native pop-ups.

#include <functional>
#include <string>

#include "platform/lang/Type.h"

namespace framework {

class ISystemPopupService {
  public:
    using ButtonCallback = std::function<void()>;

    virtual ~ISystemPopupService() = default;
    virtual void ShowPopupWithoutButtons(const std::string& title, const std::string& message) = 0;
    // Takes no handle, and the show call returns none, so a caller cannot say which pop-up it
    // means.
    virtual void HidePopupWithoutButtons() = 0;
    virtual void ShowPopUp(const std::string& title, const std::string& message,
                           const std::string& buttonTitle, ButtonCallback callback) = 0;
    // The layout default comes from the static type of the call, so an override declaring another
    // default would act differently depending on the pointer used.
    virtual void ShowPopUpWithTwoButtons(const std::string& title, const std::string& message,
                                         const std::string& firstButtonTitle,
                                         const std::string& secondButtonTitle,
                                         ButtonCallback firstButtonCallback,
                                         ButtonCallback secondButtonCallback,
                                         bool isVerticalLayout = true) = 0;
};

void DescribeType(lang::TypeBuilder<ISystemPopupService>& t);

}  // namespace framework

#pragma once
// Native message pop-ups behind the system pop-up contract. On Android only the pop-up without buttons
// reaches the screen (through the Java activity, not cancelable); the other operations check the
// initialisation and do nothing more. Every operation but Initialize throws lang::InvalidOperationException
// with NoSystemPopupManagerText before Initialize.
//
// Callbacks by name: CheckCallback files an action under a new random identifier and PopUpManagerCallback
// runs it once by that name; no Android path delivers such names.
#include <functional>
#include <string>
#include <string_view>

#include "platform/android/JavaValue.h"

namespace framework {

class QroSystemPopupManager {
  public:
    using Callback = std::function<void()>;

    static constexpr std::string_view NoSystemPopupManagerText =
        "QroSystemPopupManager: You need to Initialize() it first!";

    static void Initialize();
    static bool IsInitialized();

    /// A null title or message is shown as empty text, with a warning (debug builds).
    static void ShowPopupWithoutButtons(android::JavaString title, android::JavaString message);
    static void HidePopupWithoutButtons();
    static void ShowPopUp(const std::string& title, const std::string& message,
                          const std::string& buttonTitle, Callback callback = nullptr);
    static void ShowPopUpWithTwoButtons(const std::string& title, const std::string& message,
                                        const std::string& firstButtonTitle,
                                        const std::string& secondButtonTitle,
                                        Callback firstButtonCallback = nullptr,
                                        Callback secondButtonCallback = nullptr, bool isVerticalLayout = true,
                                        bool isSecondButtonBold = true);

    /// No callback gives empty text; otherwise a new identifier in the hyphenated 36-character form, under
    /// which the callback is kept.
    static std::string CheckCallback(Callback callback);
    /// Runs and forgets the callback kept under `callbackName`; an empty or unknown name does nothing.
    static void PopUpManagerCallback(const std::string& callbackName);

  private:
    static void RequireInitialized();
    static void ResetStatics();
};

}  // namespace framework

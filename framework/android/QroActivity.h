#pragma once
// The makers' Java activity class: debug flag, the application's visibility, toast, native pop-up, update
// check and install referrer. Java failures pass to the caller unchanged.
//
// Visibility: the first handler added while there is none registers a Java listener. Leaving the screen
// (false) reaches the handlers at once on the Java thread that reports it; coming back (true) is posted to
// the Scheduler and reaches the handlers registered then on the main thread, in its next update.
#include <string>
#include <string_view>
#include <vector>

#include "framework/android/QroAndroidButtonOnPopup.h"
#include "platform/android/JavaValue.h"
#include "platform/lang/Delegate.h"
#include "platform/lang/Type.h"

namespace framework {

class QroActivity {
  public:
    static constexpr std::string_view METHOD_DEBUG_ENABLE = "QroActivitySetDebugEnable";
    static constexpr std::string_view METHOD_CALLBACK_CHANGE_VISIBLE_STATE =
        "QroActivitySetCallbackChangeVisibleState";
    static constexpr std::string_view METHOD_SHOW_TOAST = "QroActivityShowToast";
    static constexpr std::string_view METHOD_SHOW_POPUP = "QroActivityShowPopup";
    static constexpr std::string_view METHOD_IS_NEED_TO_UPDATE = "QroActivityIsNeedToUpdate";
    static constexpr std::string_view METHOD_PROCESS_REFERRER = "QroActivityProcessReferrer";
    static constexpr std::string_view METHOD_IS_REFERRER_INFO_VALID = "QroActivityGetIsReferrerInfoValid";
    static constexpr std::string_view METHOD_GET_REFERRER_SCHEME = "QroActivityGetReferrerScheme";
    static constexpr std::string_view METHOD_GET_REFERRER_INFO = "QroActivityGetReferrerInfo";
    static constexpr std::string_view METHOD_GET_REFERRER_STRING = "QroActivityGetReferrerString";

    using VisibleStateHandler = lang::Delegate<void(bool)>;

    static void SetDebugEnable(bool value);
    /// Adds to OnChangeVisibleState (true: the application became visible). Main thread.
    static void AddOnChangeVisibleState(VisibleStateHandler handler);
    /// Removes the handler; the Java listener stays registered.
    static void RemoveOnChangeVisibleState(const VisibleStateHandler& handler);
    static void ShowToast(const std::string& text);
    /// Buttons fill the slots of their index (a later one replaces an earlier one); other indexes are
    /// skipped.
    static void ShowPopup(const android::JavaString& title, const android::JavaString& message,
                          bool isCancelable, const std::vector<QroAndroidButtonOnPopup>& buttons,
                          bool isBoldAcceptButton = true);
    static bool IsNeedUpdate();
    static void ProcessReferrer();
    static bool IsReferrerInfoValid();
    static android::JavaString ReferrerScheme();
    static android::JavaString ReferrerInfo();
    static android::JavaString ReferrerString();

  private:
    static void ChangeVisibleState(bool isVisible);
    static void ResetStatics();
};

void DescribeType(lang::TypeBuilder<QroActivity>& t);

}  // namespace framework

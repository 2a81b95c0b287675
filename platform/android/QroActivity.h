#pragma once
// The makers' activity class "com.kendral.QroActivity.QroActivity" as this desktop's device has it:
//   - the debug flag, kept;
//   - one visibility listener (a proxy called with `OnCallback(boolean)`: true when the application
//     becomes visible, false when it leaves the screen), raised on the Java thread by SetVisible, which
//     the window's focus and minimise changes reach;
//   - toasts and native pop-ups (up to three buttons, one callback proxy per button, called with
//     `OnCallback()` on the Java thread when pressed): logged, kept, and raised through hooks that the
//     window's drawing subscribes to and tests answer;
//   - the update check: false, as a desktop build has no newer store version;
//   - the install referrer: none on a desktop install, so never valid and empty texts.
// Tests script any of these through JavaRuntime::Script.

#include <array>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string_view>
#include <vector>

#include "platform/android/JavaValue.h"
#include "platform/lang/Event.h"

namespace android {

class JavaRuntime;

/// A pop-up's button slots, in the order of the labels array the Java call carries.
enum class PopupButton { Positive = 0, Negative = 1, Neutral = 2 };

/// One native pop-up as the activity shows it.
struct NativePopup {
    int32_t id = 0;  ///< 1, 2, ... in showing order
    JavaString title;
    JavaString message;
    bool isCancelable = false;
    std::array<JavaString, 3> labels;  ///< by PopupButton; null: no button in that slot
    bool isBoldAcceptButton = false;
};

class QroActivity {
  public:
    static constexpr std::string_view ClassName = "com.kendral.QroActivity.QroActivity";
    /// The callback interface of every proxy the makers' library takes.
    static constexpr std::string_view CallbackInterface = "com.kendral.QroActivity.IKendralCallback";
    static constexpr const char* LogCategory = "QroActivity";

    /// Defines the Java class in `runtime`, which must outlive this object.
    explicit QroActivity(JavaRuntime& runtime);
    QroActivity(const QroActivity&) = delete;
    QroActivity& operator=(const QroActivity&) = delete;

    bool IsDebugEnabled() const;
    /// Visible from the start.
    bool IsVisible() const;
    bool HasVisibilityListener() const;
    /// The application comes on screen (true) or leaves it (false). A change calls the listener on the
    /// Java thread and returns once it has run, so the caller (the main loop) stays parked meanwhile; the
    /// listener must not wait for the caller's thread. The same state again does nothing.
    void SetVisible(bool visible);

    /// Every toast shown, in order.
    std::vector<JavaString> Toasts() const;
    /// The pop-ups still open, in showing order (the last is on top).
    std::vector<NativePopup> OpenPopups() const;
    /// Presses a button of an open pop-up: the pop-up closes and the button's callback is posted to the
    /// Java thread. False when there is no such pop-up or no button in that slot.
    bool PressPopupButton(int32_t popupId, PopupButton button);
    /// Cancels a cancelable pop-up (back key, a touch outside): it closes with no callback. False when
    /// there is no such pop-up or it is not cancelable.
    bool CancelPopup(int32_t popupId);

    /// Raised on the thread of the Java call that showed it.
    lang::Event<JavaString>& ToastShown() { return toastShown_; }
    lang::Event<NativePopup>& PopupShown() { return popupShown_; }
    /// Raised with the pop-up's id when a button or a cancel closed it.
    lang::Event<int32_t>& PopupClosed() { return popupClosed_; }

  private:
    struct OpenPopup {
        NativePopup popup;
        std::array<JavaProxyRef, 3> callbacks;
    };
    void ShowPopup(const JavaArgs& args);

    JavaRuntime& runtime_;
    mutable std::mutex mutex_;
    bool debugEnabled_ = false;
    bool visible_ = true;
    JavaProxyRef visibilityListener_;
    std::vector<JavaString> toasts_;
    std::vector<OpenPopup> popups_;
    int32_t lastPopupId_ = 0;
    lang::Event<JavaString> toastShown_;
    lang::Event<NativePopup> popupShown_;
    lang::Event<int32_t> popupClosed_;
};

}  // namespace android

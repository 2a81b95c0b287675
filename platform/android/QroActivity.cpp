/*
 * Keeps the state behind the activity's static Java methods: visibility, toasts and open pop-ups.
 * Java calls come in through lambdas registered in the constructor, are recorded under mutex_ and
 * are then announced through events. The window or a test answers with PressPopupButton,
 * CancelPopup or SetVisible, which change the state and, where a callback is due, hand it to the
 * Java thread. Logging, events and Java calls happen after mutex_ is released, so a handler can
 * call back into this class.
 */
#include "platform/android/QroActivity.h"

#include <algorithm>
#include <optional>
#include <string>

#include "platform/android/JavaClassDefinition.h"
#include "platform/android/JavaException.h"
#include "platform/android/JavaProxy.h"
#include "platform/android/JavaRuntime.h"
#include "platform/lang/Log.h"

// The descriptor of the callback interface, spliced into method descriptors below.
#define KENDRAL_CALLBACK "Lcom/kendral/QroActivity/IKendralCallback;"

namespace android {

namespace {

// For log lines: the quotes keep an empty text ("") apart from a missing one (null).
std::string Text(const JavaString& text) {
    return text ? "\"" + *text + "\"" : "null";
}

}  // namespace

// The registered lambdas capture `this`, so this object must still exist whenever Java code calls
// one of them.
QroActivity::QroActivity(JavaRuntime& runtime) : runtime_(runtime) {
    JavaClassDefinition& cls = runtime.DefineClass(std::string(ClassName));
    cls.DefineStatic("QroActivitySetDebugEnable", "(Z)V", [this](const JavaArgs& args) {
        std::lock_guard lock(mutex_);
        debugEnabled_ = args[0].AsBool();
        return JavaValue();
    });
    cls.DefineStatic("QroActivitySetCallbackChangeVisibleState", "(" KENDRAL_CALLBACK ")V",
                     [this](const JavaArgs& args) {
                         std::lock_guard lock(mutex_);
                         visibilityListener_ =
                             args[0].AsProxy();  // the activity keeps one listener; a new one replaces it
                         return JavaValue();
                     });
    cls.DefineStatic("QroActivityShowToast", "(Ljava/lang/String;)V", [this](const JavaArgs& args) {
        // Null is accepted and kept as null; it is stored and raised like any other toast.
        JavaString text = args[0].AsString();
        {
            std::lock_guard lock(mutex_);
            toasts_.push_back(text);
        }
        lang::Log::Info(LogCategory, "Toast: " + Text(text));
        // Raised after the toast is stored and the lock released, so a subscriber that calls
        // Toasts() finds this one in the list.
        toastShown_.Raise(text);
        return JavaValue();
    });
    cls.DefineStatic(
        "QroActivityShowPopup",
        "(Ljava/lang/String;Ljava/lang/String;Z[Ljava/lang/String;" KENDRAL_CALLBACK KENDRAL_CALLBACK
            KENDRAL_CALLBACK "Z)V",
        [this](const JavaArgs& args) {
            // The argument positions follow the descriptor above: 0 title, 1 message, 2
            // cancelable, 3 labels, 4 to 6 the button callbacks, 7 bold accept button.
            ShowPopup(args);
            return JavaValue();
        });
    cls.DefineStatic("QroActivityIsNeedToUpdate", "()Z", [](const JavaArgs&) { return JavaValue(false); });
    cls.DefineStatic("QroActivityProcessReferrer", "()V", [](const JavaArgs&) {
        lang::Log::Info(LogCategory, "No install referrer on this device.");
        return JavaValue();
    });
    cls.DefineStatic("QroActivityGetIsReferrerInfoValid", "()Z",
                     [](const JavaArgs&) { return JavaValue(false); });
    for (const char* name :
         {"QroActivityGetReferrerScheme", "QroActivityGetReferrerInfo", "QroActivityGetReferrerString"})
        cls.DefineStatic(name, "()Ljava/lang/String;",
                         [](const JavaArgs&) { return JavaValue(std::string()); });
}

// Checks the labels array before touching any state, so a call that throws leaves no half-made
// pop-up and uses up no id.
void QroActivity::ShowPopup(const JavaArgs& args) {
    std::optional<JavaStringArray> labels = args[3].AsStringArray();
    if (!labels) throw JavaException("java.lang.NullPointerException", "Attempt to read from null array");
    // The reported index is the first one missing, as when Java reads the slots in order: two
    // labels give "length=2; index=2". Labels beyond the third are ignored.
    if (labels->size() < 3)
        throw JavaException(
            "java.lang.ArrayIndexOutOfBoundsException",
            "length=" + std::to_string(labels->size()) + "; index=" + std::to_string(labels->size()));
    OpenPopup open;
    open.popup.title = args[0].AsString();
    open.popup.message = args[1].AsString();
    open.popup.isCancelable = args[2].AsBool();
    open.popup.isBoldAcceptButton = args[7].AsBool();
    std::string buttons;
    // A slot's label and callback share one index, so slot 1 pairs labels[1] with args[5].
    // PressPopupButton relies on this pairing.
    for (size_t slot = 0; slot < 3; ++slot) {
        open.popup.labels[slot] = (*labels)[slot];
        open.callbacks[slot] = args[4 + slot].AsProxy();
        buttons += (slot ? ", " : "") + Text((*labels)[slot]);
    }
    {
        std::lock_guard lock(mutex_);
        // The id is taken and the pop-up appended under one lock, so popups_ stays in id order
        // even when several threads show pop-ups.
        open.popup.id = ++lastPopupId_;
        popups_.push_back(open);
    }
    lang::Log::Info(LogCategory, "Pop-up " + std::to_string(open.popup.id) + ": " + Text(open.popup.title) +
                                     " / " + Text(open.popup.message) + ", buttons [" + buttons + "]");
    // `open` is a local copy, so it stays valid even if a subscriber closes the pop-up while
    // handling the event.
    popupShown_.Raise(open.popup);
}

bool QroActivity::IsDebugEnabled() const {
    std::lock_guard lock(mutex_);
    return debugEnabled_;
}

bool QroActivity::IsVisible() const {
    std::lock_guard lock(mutex_);
    return visible_;
}

bool QroActivity::HasVisibilityListener() const {
    std::lock_guard lock(mutex_);
    return visibilityListener_ != nullptr;
}

// Compares and stores under one lock, so two threads reporting the same change notify the listener
// once.
void QroActivity::SetVisible(bool visible) {
    JavaProxyRef listener;
    {
        std::lock_guard lock(mutex_);
        if (visible_ == visible) return;
        visible_ = visible;
        // Copying the reference keeps the listener alive for the call, even if Java code replaces
        // it meanwhile.
        listener = visibilityListener_;
    }
    lang::Log::Info(LogCategory, visible ? "Activity visible." : "Activity left the screen.");
    if (!listener) return;
    // Send waits for the Java thread. Holding mutex_ here would deadlock as soon as that thread
    // called a method that locks it.
    runtime_.Thread().Send([listener, visible] { listener->Invoke("OnCallback", {JavaValue(visible)}); });
}

std::vector<JavaString> QroActivity::Toasts() const {
    std::lock_guard lock(mutex_);
    return toasts_;
}

std::vector<NativePopup> QroActivity::OpenPopups() const {
    std::lock_guard lock(mutex_);
    std::vector<NativePopup> open;
    // Copies only the visible part; the callback proxies stay inside the class.
    for (const auto& p : popups_) open.push_back(p.popup);
    return open;
}

// Takes the pop-up off the list, announces the closing and then posts the callback, in that order.
// A refused press changes nothing and leaves the pop-up open.
bool QroActivity::PressPopupButton(int32_t popupId, PopupButton button) {
    // A negative enum value turns into a huge size_t, so the single upper check also covers it.
    const auto slot = static_cast<size_t>(button);
    if (slot >= 3) return false;
    JavaProxyRef callback;
    JavaString label;
    {
        std::lock_guard lock(mutex_);
        auto it = std::find_if(popups_.begin(), popups_.end(),
                               [&](const OpenPopup& p) { return p.popup.id == popupId; });
        // A null label means the slot has no button; an empty text still counts as one.
        if (it == popups_.end() || !it->popup.labels[slot]) return false;
        // Taken out before the erase, which destroys the entry. Since finding and erasing share
        // one lock, a second press of the same pop-up finds nothing and its callback is not posted
        // twice.
        callback = it->callbacks[slot];
        label = it->popup.labels[slot];
        popups_.erase(it);
    }
    lang::Log::Info(LogCategory, "Pop-up " + std::to_string(popupId) + ": pressed " + Text(label) + ".");
    // Raised before the callback is posted, so subscribers hear of the closing before this press
    // queues any Java code.
    popupClosed_.Raise(popupId);
    runtime_.PostProxyCall(std::move(callback), "OnCallback", {});
    return true;
}

bool QroActivity::CancelPopup(int32_t popupId) {
    {
        std::lock_guard lock(mutex_);
        auto it = std::find_if(popups_.begin(), popups_.end(),
                               [&](const OpenPopup& p) { return p.popup.id == popupId; });
        // An unknown id and a pop-up that may not be cancelled give the same answer; neither
        // raises an event.
        if (it == popups_.end() || !it->popup.isCancelable) return false;
        popups_.erase(it);
    }
    lang::Log::Info(LogCategory, "Pop-up " + std::to_string(popupId) + ": cancelled.");
    popupClosed_.Raise(popupId);
    return true;
}

}  // namespace android

#undef KENDRAL_CALLBACK

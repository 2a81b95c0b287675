/*
 * Guards the pop-up operations with an initialised flag and keeps a table of one-shot callbacks by
 * name. CheckCallback files an action and returns its name; PopUpManagerCallback takes that name
 * and runs the action. One mutex covers both flag and table, and ResetStatics clears them
 * together, so names handed out earlier then find nothing.
 */
#include "framework/android/QroSystemPopupManager.h"

#include <map>
#include <mutex>
#include <utility>

#include "framework/android/QroActivity.h"
#include "framework/util/CustomDebug.h"
#include "framework/util/StaticState.h"
#include "platform/lang/Exceptions.h"
#include "platform/lang/Guid.h"

namespace framework {

namespace {

std::mutex popupMutex;
bool isInitialized = false;
std::map<std::string, QroSystemPopupManager::Callback>& SendersCallback() {
    static std::map<std::string, QroSystemPopupManager::Callback> callbacks;
    return callbacks;
}

std::string OrEmpty(const android::JavaString& text) {
    // A text that is present but empty passes without the warning; only null reaches it.
    if (text) return *text;
    CustomDebug::LogWarning("Provided value is null");
    return std::string();
}

}  // namespace

void QroSystemPopupManager::Initialize() {
    StaticState::Register(&QroSystemPopupManager::ResetStatics);
    std::lock_guard lock(popupMutex);
    isInitialized = true;
}

bool QroSystemPopupManager::IsInitialized() {
    std::lock_guard lock(popupMutex);
    return isInitialized;
}

void QroSystemPopupManager::RequireInitialized() {
    // IsInitialized takes and releases popupMutex, which is not recursive, so this check has to
    // come before a caller locks the mutex itself.
    if (!IsInitialized()) throw lang::InvalidOperationException(std::string(NoSystemPopupManagerText));
}

void QroSystemPopupManager::ShowPopupWithoutButtons(android::JavaString title, android::JavaString message) {
    RequireInitialized();
    QroActivity::ShowPopup(OrEmpty(title), OrEmpty(message), false, {}, false);
}

void QroSystemPopupManager::HidePopupWithoutButtons() {
    RequireInitialized();
}

void QroSystemPopupManager::ShowPopUp(const std::string&, const std::string&, const std::string&, Callback) {
    RequireInitialized();
}

void QroSystemPopupManager::ShowPopUpWithTwoButtons(const std::string&, const std::string&,
                                                    const std::string&, const std::string&, Callback,
                                                    Callback, bool, bool) {
    RequireInitialized();
}

std::string QroSystemPopupManager::CheckCallback(Callback callback) {
    RequireInitialized();
    // The empty name pairs with PopUpManagerCallback, which ignores it, so callers can pass the
    // result on without checking.
    if (!callback) return std::string();
    // Filing the same action twice gives two names and two independent entries.
    std::string name = lang::Guid::NewGuid().ToString();
    std::lock_guard lock(popupMutex);
    SendersCallback()[name] = std::move(callback);
    return name;
}

void QroSystemPopupManager::PopUpManagerCallback(const std::string& callbackName) {
    RequireInitialized();
    if (callbackName.empty()) return;
    Callback callback;
    {
        std::lock_guard lock(popupMutex);
        auto it = SendersCallback().find(callbackName);
        if (it == SendersCallback().end()) return;
        // The entry is taken out under the lock, so when two calls bring the same name only one of
        // them runs the action.
        callback = std::move(it->second);
        SendersCallback().erase(it);
    }
    // Runs after the lock is released, so the action may itself call CheckCallback or show a
    // pop-up without deadlock.
    if (callback) callback();
}

void QroSystemPopupManager::ResetStatics() {
    std::lock_guard lock(popupMutex);
    isInitialized = false;
    SendersCallback().clear();
}

}  // namespace framework

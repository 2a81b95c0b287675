/*
 * Forwards static calls to the Java activity through the bridge and turns its visibility callback
 * into an event for native handlers. The first handler added registers one Java listener, which
 * serves the later ones too. Going to the background is raised directly on the calling thread,
 * while the return to the foreground passes through the scheduler.
 */
#include "framework/android/QroActivity.h"

#include <array>
#include <mutex>
#include <thread>

#include "framework/android/QroAndroidJavaCallback.h"
#include "framework/android/QroAndroidJavaSingletone.h"
#include "framework/android/ThreadDispatcher.h"
#include "framework/scheduling/Scheduler.h"
#include "framework/util/CustomDebug.h"
#include "framework/util/StaticState.h"
#include "platform/lang/Event.h"
#include "platform/lang/Log.h"

namespace framework {

namespace {

using Bridge = QroAndroidJavaSingletone<QroActivity>;

std::mutex subscribeMutex;  // one listener registration for concurrent first handlers
lang::Event<bool>& VisibleState() {
    static lang::Event<bool> event;
    return event;
}

}  // namespace

void DescribeType(lang::TypeBuilder<QroActivity>& t) {
    t.Named("Modules.Android.QroActivity");
}

void QroActivity::SetDebugEnable(bool value) {
    Bridge::CallStatic(METHOD_DEBUG_ENABLE, value);
}

void QroActivity::AddOnChangeVisibleState(VisibleStateHandler handler) {
    if (!handler) return;
    StaticState::Register(&QroActivity::ResetStatics);
    std::lock_guard lock(subscribeMutex);
    // Only an empty event registers with Java, so a second handler adds no second listener. Once
    // the last handler is gone, the next one added registers again.
    if (VisibleState().Empty()) {
        // The return to the foreground is posted from the Java thread, where no scheduler can be made.
        if (ThreadDispatcher::IsMainThread(std::this_thread::get_id())) Scheduler::Instance();
        Bridge::CallStatic(METHOD_CALLBACK_CHANGE_VISIBLE_STATE,
                           QroAndroidJavaCallback::ProxyCallback<bool>(&QroActivity::ChangeVisibleState));
    }
    VisibleState().Add(std::move(handler));
}

// Java is not told when the last handler leaves; ChangeVisibleState then returns early on the
// empty event.
void QroActivity::RemoveOnChangeVisibleState(const VisibleStateHandler& handler) {
    std::lock_guard lock(subscribeMutex);
    VisibleState().Remove(handler);
}

void QroActivity::ChangeVisibleState(bool isVisible) {
    if (VisibleState().Empty()) return;
    if (!isVisible) {
        // Handlers run before this call returns, on whichever thread delivered the change.
        VisibleState().Raise(false);
        return;
    }
    // Off the main thread only an existing scheduler is used, which is why AddOnChangeVisibleState
    // creates it beforehand when it runs on the main thread.
    std::shared_ptr<IScheduler> scheduler = ThreadDispatcher::IsMainThread(std::this_thread::get_id())
                                                ? Scheduler::Instance()
                                                : Scheduler::InstanceIfExist();
    if (!scheduler) {
        lang::Log::Error("QroActivity", "No scheduler to report the return to the foreground on.");
        return;
    }
    // The task looks the event up when it runs, so the handlers subscribed at that moment are
    // called, not those present when it was queued.
    scheduler->CallMethodWithDelay(SchedulerTarget(scheduler.get()),
                                   SchedulerTask::Method([] { VisibleState().Raise(true); }), 0.0f);
}

void QroActivity::ShowToast(const std::string& text) {
    Bridge::CallStatic(METHOD_SHOW_TOAST, text);
}

void QroActivity::ShowPopup(const android::JavaString& title, const android::JavaString& message,
                            bool isCancelable, const std::vector<QroAndroidButtonOnPopup>& buttons,
                            bool isBoldAcceptButton) {
    // A null title or message is logged as empty text, but goes to Java unchanged.
    CustomDebug::Log("ShowPopup " + title.value_or("") + ": " + message.value_or(""));
    android::JavaStringArray labels(3);
    std::array<android::JavaProxyRef, 3> proxies;
    for (const QroAndroidButtonOnPopup& button : buttons) {
        auto slot = static_cast<int32_t>(button.index);
        // The index picks the position, not the order in the list: buttons with indices 2 and 0
        // fill those slots and leave slot 1 with its default label and proxy. An index of 3 is
        // skipped, and of two buttons with the same index the later one wins.
        if (slot < 0 || slot > 2) continue;
        labels[static_cast<size_t>(slot)] = button.label;
        proxies[static_cast<size_t>(slot)] = QroAndroidJavaCallback::ProxyCallback(button.clickCallback);
    }
    Bridge::CallStatic(METHOD_SHOW_POPUP, title, message, isCancelable, labels, proxies[0], proxies[1],
                       proxies[2], isBoldAcceptButton);
}

bool QroActivity::IsNeedUpdate() {
    return Bridge::CallStatic<bool>(METHOD_IS_NEED_TO_UPDATE);
}
void QroActivity::ProcessReferrer() {
    Bridge::CallStatic(METHOD_PROCESS_REFERRER);
}
bool QroActivity::IsReferrerInfoValid() {
    return Bridge::CallStatic<bool>(METHOD_IS_REFERRER_INFO_VALID);
}
android::JavaString QroActivity::ReferrerScheme() {
    return Bridge::CallStatic<android::JavaString>(METHOD_GET_REFERRER_SCHEME);
}
android::JavaString QroActivity::ReferrerInfo() {
    return Bridge::CallStatic<android::JavaString>(METHOD_GET_REFERRER_INFO);
}
android::JavaString QroActivity::ReferrerString() {
    return Bridge::CallStatic<android::JavaString>(METHOD_GET_REFERRER_STRING);
}

// Emptying the event also makes the next added handler register with Java again.
void QroActivity::ResetStatics() {
    std::lock_guard lock(subscribeMutex);
    VisibleState().Clear();
}

}  // namespace framework

/*
 * Turns the activity's visibility reports into an event with the opposite meaning. One static
 * handler is hooked into QroActivity and passes each report on to the handlers kept here.
 */
#include "framework/android/QroApplicationStateRegister.h"

#include <mutex>

#include "framework/android/QroActivity.h"
#include "framework/util/StaticState.h"
#include "platform/lang/Event.h"

namespace framework {

namespace {

std::mutex eventSubscriberLock;
bool isInitialized = false;

lang::Event<bool>& EnteredBackground() {
    static lang::Event<bool> event;
    return event;
}

}  // namespace

void QroApplicationStateRegister::AddOnApplicationEnteredBackground(Handler handler) {
    StaticState::Register(&QroApplicationStateRegister::ResetStatics);
    std::lock_guard lock(eventSubscriberLock);
    if (!isInitialized) {
        // The flag is set only after hooking succeeded, so an exception here leaves it false and
        // the next call tries again.
        QroActivity::AddOnChangeVisibleState(&QroApplicationStateRegister::ApplicationChangedState);
        isInitialized = true;
    }
    EnteredBackground().Add(std::move(handler));
}

void QroApplicationStateRegister::RemoveOnApplicationEnteredBackground(const Handler& handler) {
    std::lock_guard lock(eventSubscriberLock);
    EnteredBackground().Remove(handler);
}

void QroApplicationStateRegister::ApplicationChangedState(bool isVisible) {
    // Raised without eventSubscriberLock, which is not recursive, so a handler can add or remove
    // handlers from inside the event.
    EnteredBackground().Raise(!isVisible);
}

void QroApplicationStateRegister::ResetStatics() {
    std::lock_guard lock(eventSubscriberLock);
    isInitialized = false;
    EnteredBackground().Clear();
}

}  // namespace framework

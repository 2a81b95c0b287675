/*
 * Keeps one process-wide handler list and a flag that says whether the manager was set up. The
 * flag gates nothing here: a warning is raised whether or not it is set. ResetStatics empties the
 * list, so handlers have to register again afterwards.
 */
#include "framework/android/QroMemoryWarningManager.h"

#include <atomic>
#include <utility>

#include "framework/util/StaticState.h"
#include "platform/lang/Event.h"

namespace framework {

namespace {

// Atomic because it is read and written without a lock.
std::atomic<bool> initialized{false};
lang::Event<>& OnMemoryWarning() {
    static lang::Event<> event;
    return event;
}

}  // namespace

void QroMemoryWarningManager::Initialize() {
    StaticState::Register(&QroMemoryWarningManager::ResetStatics);
    initialized = true;
}

bool QroMemoryWarningManager::IsInitialized() {
    return initialized;
}

void QroMemoryWarningManager::RegisterMemoryWarning(Callback callback) {
    Initialize();
    OnMemoryWarning().Add(std::move(callback));
}

void QroMemoryWarningManager::UnregisterMemoryWarning(const Callback& callback) {
    Initialize();
    OnMemoryWarning().Remove(callback);
}

void QroMemoryWarningManager::MemoryWarningCallback() {
    OnMemoryWarning().Raise();
}

void QroMemoryWarningManager::ResetStatics() {
    initialized = false;
    OnMemoryWarning().Clear();
}

}  // namespace framework

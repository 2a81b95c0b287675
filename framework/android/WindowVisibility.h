#pragma once
// Connects the engine's window state to the device's activity, so the window going away and coming back is
// what the Java activity reports as visibility: a pause (window minimised) makes the application invisible,
// the end of the pause and a regained focus while not paused make it visible. A lost focus alone (another
// window in front) is not leaving the screen. Main thread.
#include "platform/android/Device.h"
#include "platform/engine/core/Engine.h"
#include "platform/lang/Event.h"

namespace framework {

class WindowVisibility {
  public:
    /// The subscriptions end the connection; keep them no longer than the engine and the device.
    static lang::SubscriptionSet Connect(engine::Engine& engine, android::Device& device);
};

}  // namespace framework

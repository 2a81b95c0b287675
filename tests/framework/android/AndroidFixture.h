#pragma once
// A headless engine with this desktop's device: the Java runtime, its Java thread and the makers' classes,
// and the thread dispatcher woken on the test's (main) thread.
#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "framework/android/ThreadDispatcher.h"
#include "platform/android/Device.h"
#include "tests/framework/FrameworkFixture.h"

namespace framework::testing {

class AndroidFrameworkTest : public EngineFrameworkTest {
  protected:
    AndroidFrameworkTest() { ThreadDispatcher::Initialize(); }

    android::Device& Device() { return device_; }
    android::JavaRuntime& Runtime() { return device_.Runtime(); }
    /// Runs `work` on the Java thread and waits for it.
    void OnJavaThread(const std::function<void()>& work) { Runtime().Thread().Send(work); }
    /// Runs `work` on a fresh worker thread and joins it.
    static void OnWorker(const std::function<void()>& work) { std::thread(work).join(); }

  private:
    android::Device device_;
};

}  // namespace framework::testing

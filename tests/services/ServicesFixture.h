#pragma once
// The fixture of the services' tests: the framework reset, a headless engine on a manual clock with this
// desktop's device (the Java runtime and the makers' classes), a fresh user data directory (preferences and
// the vendors' outboxes live there), the vendor stand-ins back to their first state and the advertising
// identifier service in the container (the device identifier comes from it). Restart() stands for closing
// the application and starting it again: the preference store is reopened from its file and the
// framework's process-wide state is reset.

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "framework/android/AdvertisingIdentifierService.h"
#include "framework/services/Services.h"
#include "platform/engine/storage/PlayerPrefs.h"
#include "platform/sdk/appmetrica/AppMetrica.h"
#include "platform/sdk/engineanalytics/CrashReportHandler.h"
#include "platform/sdk/engineanalytics/EngineAnalytics.h"
#include "platform/sdk/firebase/FirebaseAnalytics.h"
#include "platform/sdk/firebase/FirebaseApp.h"
#include "services/common/WorkerTasks.h"
#include "tests/framework/android/AndroidFixture.h"
#include "tests/platform/sdk/OutboxReader.h"

namespace services::testing {

/// Comes before the engine, so the data directory is set when the engine starts and outlives it.
struct DataHolder {
    sdktest::TemporaryDataDirectory data;
};

inline void ResetVendors() {
    sdk::AppMetrica::Instance().Reset();
    sdk::EngineAnalytics::Reset();
    sdk::CrashReportHandler::Reset();
    sdk::FirebaseApp::Reset();
    sdk::FirebaseAnalytics::Reset();
}

class ServicesTest : protected DataHolder, public framework::testing::AndroidFrameworkTest {
  protected:
    ServicesTest() {
        ResetVendors();
        engine::PlayerPrefs::Open(data.Path());
        RegisterAdvertisingIdentifier();
    }
    ~ServicesTest() override {
        Settle();
        engine::PlayerPrefs::Close();
        ResetVendors();
    }
    /// Lets everything under way arrive: worker sends, the Java thread's callbacks and what they posted to
    /// the main thread (a few frames).
    void Settle() {
        SettleUntil([] { return false; }, 12);
    }
    /// Settles until `done` holds (at most `frames` frames): for a start that goes through the Java thread,
    /// workers and several main-thread hops. After the first few frames each one also waits a little: a
    /// loaded machine can keep a woken thread off the processor longer than hundreds of quick frames take.
    void SettleUntil(const std::function<bool()>& done, int frames = 500) {
        for (int i = 0; i < frames && !done(); ++i) {
            sdk::FirebaseApp::WaitForPendingChecks();
            services::WorkerTasks::WaitIdle();
            Runtime().Thread().WaitUntilIdle();
            std::this_thread::yield();  // lets a worker that was just woken post its answer
            if (i >= 50) std::this_thread::sleep_for(std::chrono::milliseconds(10));
            StepFrame();
        }
    }
    /// The application closes and starts again: the preferences are read back from their file.
    void Restart() {
        Settle();
        engine::PlayerPrefs::Close();
        framework::StaticState::ResetAll();
        engine::PlayerPrefs::Open(data.Path());
        framework::ThreadDispatcher::Initialize();
        RegisterAdvertisingIdentifier();
    }

  private:
    static void RegisterAdvertisingIdentifier() {
        framework::Services::CreateServiceSingleton<framework::IAdvertisingIdentifier,
                                                    framework::AdvertisingIdentifierService>(
            std::make_shared<framework::AdvertisingIdentifierService>());
    }
};

}  // namespace services::testing

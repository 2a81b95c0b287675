#pragma once
// The fixture of the services' tests: the framework reset, a headless engine on a manual clock, a fresh user
// data directory (preferences and the vendors' outboxes live there) and the vendor stand-ins back to their
// first state. Restart() stands for closing the application and starting it again: the preference store is
// reopened from its file and the framework's process-wide state is reset.

#include "platform/engine/storage/PlayerPrefs.h"
#include "platform/sdk/appmetrica/AppMetrica.h"
#include "platform/sdk/engineanalytics/CrashReportHandler.h"
#include "platform/sdk/engineanalytics/EngineAnalytics.h"
#include "platform/sdk/firebase/FirebaseAnalytics.h"
#include "platform/sdk/firebase/FirebaseApp.h"
#include "tests/framework/FrameworkFixture.h"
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

class ServicesTest : protected DataHolder, public framework::testing::EngineFrameworkTest {
  protected:
    ServicesTest() {
        ResetVendors();
        engine::PlayerPrefs::Open(data.Path());
    }
    ~ServicesTest() override {
        engine::PlayerPrefs::Close();
        ResetVendors();
    }
    /// The application closes and starts again: the preferences are read back from their file.
    void Restart() {
        engine::PlayerPrefs::Close();
        framework::StaticState::ResetAll();
        engine::PlayerPrefs::Open(data.Path());
    }
};

}  // namespace services::testing

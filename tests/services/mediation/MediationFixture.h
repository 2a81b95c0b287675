#pragma once
// The mediation tests' world: a headless engine with this desktop's device, a user data directory and
// preference store of the case's own, the mediation SDK stand-in back to its first state (its answers come
// at once unless a case scripts them), the framework's scheduler, and a resources root holding the shipped
// consent window data and the case's own mediation settings.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "framework/scheduling/Scheduler.h"
#include "platform/engine/storage/PlayerPrefs.h"
#include "platform/lang/Log.h"
#include "platform/sdk/Registration.h"
#include "platform/sdk/mediation/MaxSdk.h"
#include "services/mediation/MediationTypes.h"
#include "tests/framework/android/AndroidFixture.h"
#include "tests/services/ServicesFixture.h"

namespace mediationtest {

inline std::string ProjectAsset(const std::string& relative) {
    std::ifstream in(std::string(GAME_PROJECT_ASSETS) + "/" + relative, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// Settings with a key and the three ad units, or with `overrides` members in place of those.
inline std::string MaxSettingsJson(const std::string& members = {}) {
    if (!members.empty()) return "{" + members + "}";
    return R"({"SdkKey": "test-key-0123456789", "BannerId": "banner-unit", "InterstitialId": "inter-unit",
               "RewardedId": "rewarded-unit", "PrivacyUrl": "https://example.org/privacy",
               "TermsUrl": "https://example.org/terms"})";
}

class MediationTest : protected services::testing::DataHolder,
                      public framework::testing::AndroidFrameworkTest {
  protected:
    MediationTest() {
        services::testing::ResetVendors();
        sdk::MaxSdk::Reset();
        for (auto format :
             {sdk::MaxAdFormat::Interstitial, sdk::MaxAdFormat::Rewarded, sdk::MaxAdFormat::Banner}) {
            sdk::MaxLoadScript atOnce;
            atOnce.delayMilliseconds = 0;
            sdk::MaxSdk::SetDefaultLoad(format, atOnce);
        }
        sdk::MaxSdk::SetInitializationDelay(0);
        engine::PlayerPrefs::Open(data.Path());
        sdk::RegisterTypes();
        services::RegisterMediationTypes();
        for (const char* file :
             {"UserConsentSettings.json", "UserConsentLocalization.json", "UserConsent/GDPRPopup.json",
              "UserConsent/Panel.json", "UserConsent/Button.json", "UserConsent/Logo.json"})
            Assets().Write(file, ProjectAsset(file));
        framework::Scheduler::Instance();
    }
    ~MediationTest() override {
        sdk::MaxSdk::Reset();
        engine::PlayerPrefs::Close();
        services::testing::ResetVendors();
    }

    void WriteMaxSettings(const std::string& json = MaxSettingsJson()) {
        Assets().Write("Settings/QroMaxSettings.json", json);
    }
    /// One frame of `dt`: what the SDK queued before it is delivered first, so its handlers run in this
    /// frame, and what it queued during the frame is delivered after it.
    void Step(float dt = 0.25f) {
        sdk::MaxSdk::WaitForCallbacks();
        StepFrame(dt);
        sdk::MaxSdk::WaitForCallbacks();
    }
    void Wait(float seconds, float dt = 0.25f) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += dt) Step(dt);
    }
    /// The application closes and starts again: the preferences are read back, the framework forgets its
    /// state, and the SDK starts anew.
    void Restart() {
        engine::PlayerPrefs::Close();
        framework::StaticState::ResetAll();
        sdk::MaxSdk::Reset();
        sdk::MaxSdk::SetInitializationDelay(0);
        engine::PlayerPrefs::Open(data.Path());
        framework::Scheduler::Instance();
    }

    lang::LogCapture log;
};

}  // namespace mediationtest

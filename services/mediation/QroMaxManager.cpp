/*
 * Runs the SDK's start as a chain of callbacks that share one static state. Initialize fills the
 * state, the SDK's event and the scheduler carry control to the main thread, and the consent
 * answer leads to the stored completion. ResetStatics breaks the chain wherever it stands by
 * clearing what the next step would need.
 */
#include "services/mediation/QroMaxManager.h"

#include <memory>

#include "framework/scheduling/Scheduler.h"
#include "framework/util/BuildInfo.h"
#include "framework/util/StaticState.h"
#include "platform/lang/Log.h"
#include "services/consent/UserConsentManager.h"
#include "services/mediation/MaxAdvertisingServiceImplementor.h"
#include "services/mediation/MaxPrivacyManager.h"
#include "services/mediation/QroMaxSettings.h"

namespace services {

namespace {

struct State {
    QroMaxManager::CompleteCallback onComplete;
    // Borrowed, never deleted here: whoever sets it must keep the object alive or replace the
    // pointer through SetPrivacyManager.
    MaxPrivacyManager* privacyManager = nullptr;
    lang::Subscription sdkInitialized;
    std::shared_ptr<framework::IScheduler> scheduler;
    /// The target of the posted step; a reset drops a step still on its way.
    std::shared_ptr<int> token = std::make_shared<int>(0);
};

State& S() {
    static State state;
    return state;
}

}  // namespace

void QroMaxManager::Initialize(MaxPrivacyManager* privacyManager, CompleteCallback onComplete) {
    static const bool registered = (framework::StaticState::Register(&QroMaxManager::ResetStatics), true);
    (void)registered;
    // Both checks come before the state is touched, so a refused start leaves no subscription and
    // overwrites nothing kept by an earlier call.
    if (!QroMaxSettings::DoesInstanceExist()) {
        lang::Log::Error(MaxModuleState::LogCategory, MissingSettingsError);
        if (onComplete) onComplete(false);
        return;
    }
    auto settings = QroMaxSettings::Instance();
    if (settings->SdkKey.empty()) {
        lang::Log::Error(MaxModuleState::LogCategory, MissingSdkKeyError);
        if (onComplete) onComplete(false);
        return;
    }
    State& s = S();
    s.onComplete = std::move(onComplete);
    s.privacyManager = privacyManager;
    // Found here, on the main thread, so the SDK's thread only posts to it.
    s.scheduler = framework::Scheduler::Instance();
    // Subscribed before InitializeSdk, so the start event cannot be missed even if it is raised
    // during that call.
    s.sdkInitialized = sdk::MaxSdkCallbacks::OnSdkInitializedEvent().Subscribe(
        [](sdk::MaxSdkConfiguration configuration) { OnMaxSdkInitialized(configuration); });
    sdk::MaxSdk::SetVerboseLogging(framework::BuildInfo::IsDevelopmentBuild);
    sdk::MaxSdk::SetSdkKey(settings->SdkKey);
    sdk::MaxSdk::InitializeSdk();
}

void QroMaxManager::OnMaxSdkInitialized(const sdk::MaxSdkConfiguration&) {
    State& s = S();
    // Null after a reset: an SDK start that arrives late is dropped here.
    if (!s.scheduler) return;
    s.scheduler->CallMethodWithDelay(s.token, &QroMaxManager::AfterSdkStarted, 0.0f, false);
}

void QroMaxManager::AfterSdkStarted() {
    // Ends the subscription before the consent is asked, so a repeated start event does not ask
    // again.
    S().sdkInitialized.Reset();
    UserConsentManager::Instance().HandleGdpr([] {
        // Read when the user answers, not when the question is asked, so a manager replaced or
        // cleared in between is respected.
        if (MaxPrivacyManager* privacy = PrivacyManager()) privacy->SetWasPrivacyPopupsShown(true);
        ContinueInitialization();
    });
}

void QroMaxManager::ContinueInitialization() {
    // The flags are set before the completion runs, so whatever start-up does next finds the SDK
    // already told of the consent.
    sdk::MaxSdk::SetHasUserConsent(UserConsentManager::Instance().HasUserConsent());
    sdk::MaxSdk::SetIsAgeRestrictedUser(false);
    // Calls a copy, so a completion that leads to ResetStatics or a new Initialize does not
    // destroy the function while it runs. The stored one stays, and another call of this method
    // would call it again.
    if (CompleteCallback complete = S().onComplete) complete(true);
}

void QroMaxManager::ShowMediationDebugger() {
    sdk::MaxSdk::ShowMediationDebugger();
}

MaxPrivacyManager* QroMaxManager::PrivacyManager() {
    return S().privacyManager;
}

void QroMaxManager::SetPrivacyManager(MaxPrivacyManager* privacyManager) {
    S().privacyManager = privacyManager;
}

void QroMaxManager::ResetStatics() {
    State& s = S();
    s.onComplete = nullptr;
    s.privacyManager = nullptr;
    s.sdkInitialized.Reset();
    s.scheduler.reset();
    // Replaced rather than cleared, so the next Initialize has a live token to post with.
    s.token = std::make_shared<int>(0);
}

}  // namespace services

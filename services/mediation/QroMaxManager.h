#pragma once
// Starts the mediation SDK during start-up and continues once the user has answered the consent window:
//   1. Initialize checks the settings asset and its SDK key (either missing: logged, the completion gets
//      false), keeps the completion and the privacy manager, listens for the SDK's start, sets verbose
//      logging (on in a development build) and the key, and starts the SDK.
//   2. The SDK's start (on its callback thread) only posts the next step to the main thread.
//   3. That step stops listening and asks the consent window (UserConsentManager::HandleGdpr), which
//      answers at once when the user answered on an earlier run, else when the accept button is pressed.
//   4. Then the privacy manager records that its pop-ups were shown, the SDK gets the consent flag and
//      "not age restricted", and the completion gets true.
// Static state; main thread apart from step 2.

#include <functional>

#include "platform/sdk/mediation/MaxSdk.h"

namespace services {

class MaxPrivacyManager;

class QroMaxManager {
  public:
    using CompleteCallback = std::function<void(bool success)>;

    static constexpr const char* MissingSettingsError =
        "[MaxAdvertisingServiceImplementor - Initialize] Need QroMaxSettings asset to init Max";
    static constexpr const char* MissingSdkKeyError =
        "[MaxAdvertisingServiceImplementor - Initialize] no SdkKey specified in QroMaxSettings";

    static void Initialize(MaxPrivacyManager* privacyManager, CompleteCallback onComplete);
    static void ShowMediationDebugger();
    /// Sets the SDK's consent flags from the consent window and completes with true.
    static void ContinueInitialization();
    /// The SDK's start (any thread): posts the next step to the main thread.
    static void OnMaxSdkInitialized(const sdk::MaxSdkConfiguration& sdkConfiguration);

    static MaxPrivacyManager* PrivacyManager();
    static void SetPrivacyManager(MaxPrivacyManager* privacyManager);

  private:
    static void AfterSdkStarted();
    static void ResetStatics();
};

}  // namespace services

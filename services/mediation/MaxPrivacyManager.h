#pragma once
// The start-up step that starts the mediation SDK and asks the user's consent (order -100, bound under
// IPrivacyManager once complete), and the system's privacy manager: the links to the terms of use and the
// privacy policy for the settings screen.
//
// Its step completes 2 seconds (scaled time) after the consent is known: at once after the SDK's start for a
// user who answered before, else after the accept button. Then the consent is handed to every partner class
// the settings asset names (ConsentApiClassesNamesIncludingAssemblies): each is looked up by its full name in
// the type registry, and its public static method "SetUserConsent" taking a bool is called; names without
// such a class or method are passed over. Consent the SDK never received counts as not given. Without the
// settings asset or its SDK key the step reports Failed and start-up stops there.
//
// The component's own pop-up (canvas and event system, designer references) is shown by ShowGdpr and
// answered by ApplyGdpr; the game does not show it.

#include <functional>
#include <string>

#include "framework/abstractions/IPrivacyManager.h"
#include "framework/services/IInitializableService.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace services {

class MaxPrivacyManager final : public engine::Behaviour,
                                public framework::IPrivacyManager,
                                public framework::IInitializableService {
  public:
    static constexpr int32_t InitializationOrder = -100;
    static constexpr const char* SetUserConsentMethodName = "SetUserConsent";
    static constexpr const char* WasPrivacyPopupsShownKey = "was_max_privacy_shown";
    /// Seconds (scaled) between the consent and the step's completion.
    static constexpr float CompletionDelay = 2.0f;

    // IPrivacyManager
    bool IsPrivacyButtonAvailable() const override { return true; }
    bool WasPersonalDataDeleted() const override { return wasPersonalDataDeleted_; }
    void SetWasPersonalDataDeleted(bool value) override { wasPersonalDataDeleted_ = value; }
    /// Each answers at once: true and the link of the settings asset.
    void GetTermsAndPolicyURI(LinkCallback callback) override;
    void GetPrivacyURI(LinkCallback callback) override;
    void GetTermsURI(LinkCallback callback) override;

    // IInitializableService
    void InitializeService(host::IServiceContainer& container, CompleteCallback onCompleteCallback,
                           ErrorCallback onErrorCallback) override;

    /// The consent fan-out (see the file comment).
    void SetUserConsent(bool isConsentAvailable);

    bool WasPrivacyPopupsShown() const;
    void SetWasPrivacyPopupsShown(bool value);

    void ShowGdpr(std::function<void()> callback);
    void ApplyGdpr();
    void OpenPrivacy();
    void OpenTerms();

  private:
    friend void DescribeType(lang::TypeBuilder<MaxPrivacyManager>& t);

    engine::Ref<engine::GameObject> canvas_;
    engine::Ref<engine::GameObject> eventSystem_;
    std::function<void()> gdprCallback_;
    bool wasPersonalDataDeleted_ = false;
};

void DescribeType(lang::TypeBuilder<MaxPrivacyManager>& t);

}  // namespace services

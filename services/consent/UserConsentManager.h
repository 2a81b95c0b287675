#pragma once
// Decides whether to ask the user's consent and keeps the answer under "cons" in the engine's preference
// store (an integer, saved at once): 1 given, -1 removed, absent never answered. Anything above 0 counts as
// consent; an answer never given counts as none.
//
// HandleGdpr asks on the first start of an installation (no "cons"): the consent pop-up, made from the
// settings' template, stays until its accept button is pressed, which stores the consent, closes the pop-up
// and then calls the caller's confirmation. After an earlier answer the confirmation runs at once. Without
// the settings or their pop-up template nothing can be asked: that is logged as an error, no consent is
// stored, and the confirmation runs (the next start asks again). Main thread; the log lines go to the
// application's log.

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/core/Ref.h"
#include "services/consent/UserConsentLocalization.h"
#include "services/consent/UserConsentSettings.h"

namespace engine {
class GameObject;
}

namespace services {

class GDPRWindowController;

class UserConsentManager {
  public:
    static constexpr int ManagerVersionMajor = 3;
    static constexpr int ManagerVersionMinor = 1;
    static constexpr int ManagerVersionBuild = 2;
    static constexpr bool release = true;
    static constexpr const char* PlayerPrefsConsentKey = "cons";
    static constexpr const char* GDPRSettingsFileName = "UserConsentSettings";
    static constexpr const char* GDPRLocalizationFileName = "UserConsentLocalization";

    /// The one manager, made on first use (a framework reset forgets it).
    static UserConsentManager& Instance();

    void HandleGdpr(std::function<void()> onConfirmed);
    void SetConsent();
    void RemoveConsent();
    void ShowGdprScreen(std::function<void()> onConfirmed, bool ignoreConsent);
    /// For reading only: nothing is stored.
    void ShowGdprWithoutConsent();
    void ShowGdprWithoutConsentWithLanguage(const std::string& language);

    bool HasUserConsent() const { return hasUserConsent_; }
    bool NoAnsweredBefore() const { return noAnsweredBefore_; }
    const std::shared_ptr<UserConsentSettings>& Settings() const { return settings_; }
    const std::shared_ptr<UserConsentLocalization>& Localization() const { return localization_; }
    /// The pop-up on screen, or null.
    GDPRWindowController* Popup() const;

  private:
    UserConsentManager();
    static void ResetStatics();

    bool hasUserConsent_ = false;
    bool noAnsweredBefore_ = false;
    std::shared_ptr<UserConsentSettings> settings_;
    std::shared_ptr<UserConsentLocalization> localization_;
    engine::Ref<engine::GameObject> popup_;
};

}  // namespace services

/*
 * Asks for the user's consent until an answer is stored, through a single manager object. Its
 * constructor loads the settings and texts, picks the language and notes whether an answer exists.
 * HandleGdpr then either runs the caller's confirmation or goes to ShowGdprScreen, which fills a
 * pop-up and lets its accept button store the consent. The read-only entry points take the same
 * path with ignoreConsent set, so that accepting there changes no answer.
 */
#include "services/consent/UserConsentManager.h"

#include "framework/util/StaticState.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/resources/Resources.h"
#include "platform/engine/storage/PlayerPrefs.h"
#include "platform/lang/Log.h"
#include "platform/lang/StringFormat.h"
#include "services/consent/GDPRWindowController.h"

namespace services {

namespace {

// The holder sits inside a function so that it is built at first use, whatever the order in which
// static objects start up.
std::unique_ptr<UserConsentManager>& Held() {
    static std::unique_ptr<UserConsentManager> instance;
    return instance;
}

const char* Category() {
    return UserConsentLocalization::LogCategory;
}

}  // namespace

UserConsentManager& UserConsentManager::Instance() {
    std::unique_ptr<UserConsentManager>& held = Held();
    if (!held) {
        // Registered along with each new manager, so that a reset can drop it. The private
        // constructor rules out std::make_unique, hence the plain new below.
        framework::StaticState::Register(&UserConsentManager::ResetStatics);
        held.reset(new UserConsentManager());
    }
    return *held;
}

// References handed out by Instance() are invalid after this. The next Instance() call builds a
// new manager, which loads the resources and looks for the stored answer again.
void UserConsentManager::ResetStatics() {
    Held().reset();
}

// Both pointers are non-null when this ends, since an empty object replaces a failed load. The
// other methods rely on that and dereference them unchecked.
UserConsentManager::UserConsentManager() {
    settings_ = engine::Resources::Load<UserConsentSettings>(GDPRSettingsFileName);
    localization_ = engine::Resources::Load<UserConsentLocalization>(GDPRLocalizationFileName);
    if (!settings_) {
        lang::Log::Error(Category(), std::string(UserConsentLocalization::LogPrefix) + "No resource " +
                                         GDPRSettingsFileName + ": the consent window cannot be shown");
        settings_ = std::make_shared<UserConsentSettings>();
    }
    if (!localization_) {
        lang::Log::Error(Category(), std::string(UserConsentLocalization::LogPrefix) + "No resource " +
                                         GDPRLocalizationFileName + ": the consent window has no texts");
        localization_ = std::make_shared<UserConsentLocalization>();
    }
    localization_->ChooseDeviceLanguage();
    // The key is tested, not its value: a stored -1 (consent removed) also counts as an answer.
    noAnsweredBefore_ = !engine::PlayerPrefs::HasKey(PlayerPrefsConsentKey);
    const std::string line =
        release
            ? lang::Format("{0}.{1} version initialized!\nGDPR answer was received: {2}.",
                           ManagerVersionMajor, ManagerVersionMinor, !noAnsweredBefore_ ? "True" : "False")
            : lang::Format("{0}.{1}rc{2} version initialized!\nGDPR answer was received: {3}.",
                           ManagerVersionMajor, ManagerVersionMinor, ManagerVersionBuild,
                           !noAnsweredBefore_ ? "True" : "False");
    lang::Log::Info(Category(), UserConsentLocalization::LogPrefix + line);
}

// With -1 stored, the confirmation runs while hasUserConsent_ is false, so a caller must query
// HasUserConsent() and not take the call itself as a yes.
void UserConsentManager::HandleGdpr(std::function<void()> onConfirmed) {
    hasUserConsent_ = engine::PlayerPrefs::GetInt(PlayerPrefsConsentKey, 0) > 0;
    if (noAnsweredBefore_) {
        ShowGdprScreen(std::move(onConfirmed), false);
        return;
    }
    if (onConfirmed) onConfirmed();
}

void UserConsentManager::SetConsent() {
    engine::PlayerPrefs::SetInt(PlayerPrefsConsentKey, 1);
    engine::PlayerPrefs::Save();
    hasUserConsent_ = true;
}

void UserConsentManager::RemoveConsent() {
    // The key is kept with -1 instead of being deleted, because a missing key would make the next
    // start ask again.
    engine::PlayerPrefs::SetInt(PlayerPrefsConsentKey, -1);
    engine::PlayerPrefs::Save();
    hasUserConsent_ = false;
}

void UserConsentManager::ShowGdprScreen(std::function<void()> onConfirmed, bool ignoreConsent) {
    const std::shared_ptr<engine::Template>& popupTemplate = settings_->PopupTemplate();
    engine::GameObject* popup = popupTemplate ? engine::Object::Instantiate(popupTemplate.get()) : nullptr;
    GDPRWindowController* window =
        popup ? popup->GetComponentInChildren<GDPRWindowController>(true) : nullptr;
    if (!window) {
        lang::Log::Error(Category(), std::string(UserConsentLocalization::LogPrefix) +
                                         "The consent window has no pop-up template; no consent is asked");
        // The pop-up is non-null here when the template was instantiated but holds no
        // GDPRWindowController.
        if (popup) engine::Object::Destroy(popup);
        if (onConfirmed) onConfirmed();
        return;
    }
    engine::Object::DontDestroyOnLoad(popup);
    popup_ = popup;
    // The accept handler keeps a checked reference to its own pop-up instead of using popup_,
    // which a later ShowGdprScreen call overwrites.
    engine::Ref<engine::GameObject> created(popup);
    auto onAccept = [this, ignoreConsent, created] {
        if (!ignoreConsent) SetConsent();
        if (engine::GameObject* object = created.Get()) {
            // Deactivated first, so the window is gone from the screen however late the
            // destruction takes effect.
            object->SetActive(false);
            engine::Object::Destroy(object);
        }
    };
    UserConsentLocalization& texts = *localization_;
    const std::string header = texts.GetGDPRHeaderLocalized(ignoreConsent);
    const std::string description =
        texts.GetGDPRDescriptionLocalized(settings_->CompanyName(), ignoreConsent);
    const std::string terms = texts.GetGDPRTermsButtonTextLocalized(ignoreConsent);
    const std::string privacy = texts.GetGDPRPrivacyButtonTextLocalized(ignoreConsent);
    const std::string accept = texts.GetAcceptText(ignoreConsent);
    const bool isHindi = texts.GetIsHindi();
    const bool goesOverflow = texts.IsOverflowRequired();
    const bool isThai = texts.GetIsThai();
    lang::Log::Info(Category(), std::string(UserConsentLocalization::LogPrefix) +
                                    "Showing the consent window in " + texts.currentLanguage +
                                    " (device: " + UserConsentLocalization::GetLanguageIso() + ")");
    window->Initialize(onAccept, header, description, terms, privacy, settings_->TermsLink(),
                       settings_->PrivacyLink(), accept, isHindi, goesOverflow, isThai,
                       settings_->CompanyName(), settings_->CompanyLogo());
    // Added after Initialize has received onAccept, in keeping with the order of storing first and
    // confirming afterwards. The read-only path passes null and adds no listener.
    if (onConfirmed) window->AddOnClickListener(std::move(onConfirmed));
}

void UserConsentManager::ShowGdprWithoutConsent() {
    ShowGdprScreen(nullptr, true);
}

void UserConsentManager::ShowGdprWithoutConsentWithLanguage(const std::string& language) {
    // The language has to be set first, because ShowGdprScreen reads all the texts while it builds
    // the window.
    localization_->SetLanguage(language);
    ShowGdprWithoutConsent();
}

GDPRWindowController* UserConsentManager::Popup() const {
    engine::GameObject* popup = popup_.Get();
    return popup ? popup->GetComponentInChildren<GDPRWindowController>(true) : nullptr;
}

void DescribeType(lang::TypeBuilder<UserConsentSettings>& t) {
    t.Named("Modules.UserConsent.UserConsentSettings")
        .Base<engine::ScriptableObject>()
        .Field("termsLink", &UserConsentSettings::termsLink)
        .Field("privacyLink", &UserConsentSettings::privacyLink)
        .Field("companyName", &UserConsentSettings::companyName)
        .Field("companyLogo", &UserConsentSettings::companyLogo)
        .Field("popupTemplate", &UserConsentSettings::popupTemplate);
}

}  // namespace services

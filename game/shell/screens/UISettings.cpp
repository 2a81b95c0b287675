/*
 * Runs the settings dialog: its buttons flip sound, music and vibration, change the language, open
 * the legal links and start a Facebook login. The on/off states are not kept here; each toggle
 * writes to its manager and RefreshText reads the managers again to choose the captions. Both
 * legal buttons meet in OpenLink, which checks the network, then waits for an address with input
 * switched off. Show and Hide drive the base's slides and the backdrop together, and each asks for
 * an interstitial at its end.
 */
#include "game/shell/screens/UISettings.h"

#include <string>

#include "framework/abstractions/IPrivacyManager.h"
#include "framework/android/ReachabilityHandler.h"
#include "framework/localisation/Localisation.h"
#include "framework/localisation/Localizator.h"
#include "framework/services/Services.h"
#include "framework/util/CustomDebug.h"
#include "game/core/analytics/GameAnalytics.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/audio/VibrationManager.h"
#include "game/shell/advertising/AdvertisingHelper.h"
#include "game/shell/cloud/CloudProgress.h"
#include "game/shell/screens/ButtonHandlers.h"
#include "game/shell/screens/EventSystemController.h"
#include "game/shell/screens/TweenImageColor.h"
#include "game/shell/screens/UIInfo.h"
#include "platform/android/LinkOpener.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/device/Application.h"
#include "platform/engine/ui/Button.h"

namespace game {

ResourceInstance<UISettings> UISettings::Template{"Game/GUI/DialogSettings"};
lang::Event<> UISettings::OnHide;

namespace {

// An empty reference is skipped, so a layout without this caption still works.
void SetKey(const engine::Ref<framework::Localizator>& text, const char* key) {
    if (framework::Localizator* target = text.Get()) target->SetKey(key);
}

void ShowInfo(UIInfo::Type type) {
    if (UIInfo* info = UIInfo::Template.Instance()) info->Show(type, nullptr);
}

}  // namespace

// One table serves both adding and removing, so a button added here is unwired in OnDestroy as
// well.
void UISettings::Wire(bool add) {
    const ButtonHandler<UISettings> handlers[] = {
        {&buttonSound, &UISettings::ToggleSound},         {&buttonMusic, &UISettings::ToggleMusic},
        {&buttonVibration, &UISettings::ToggleVibration}, {&buttonClose, &UISettings::Close},
        {&buttonLanguage, &UISettings::NextLanguage},     {&buttonGDPR, &UISettings::OpenPrivacyPolicy},
        {&buttonTerms, &UISettings::OpenTermsOfUse},      {&buttonFacebookLogin, &UISettings::LoginFacebook}};
    WireButtons(this, handlers, add);
}

void UISettings::OnCreate() {
    UITweensUnit<UnitResult>::OnCreate();
    Wire(true);
    auto privacy = framework::Services::PrivacyManager();
    // Without a privacy manager `links` is false and both legal buttons are hidden.
    bool links = privacy && privacy->IsPrivacyButtonAvailable();
    for (auto* button : {&buttonGDPR, &buttonTerms})
        if (engine::Button* target = button->Get()) target->GetGameObject()->SetActive(links);
}

void UISettings::OnDestroy() {
    Wire(false);
}

// The base call comes first because it activates the dialog's object; the backdrop then plays on
// an active object, over the same durationShow that OnCreate gave the slides.
void UISettings::Show(HidedCallback onHided, ShowedCallback onShowed) {
    UITweensUnit<UnitResult>::Show(std::move(onHided), std::move(onShowed));
    if (TweenImageColor* backdrop = tweenColor.Get()) {
        backdrop->Duration = durationShow;
        backdrop->Play(nullptr, true);
    }
    // The captions are read on each opening, so a setting changed while the dialog was closed
    // shows correctly.
    RefreshText();
    isShowing_ = true;
    AdvertisingHelper::ShowInterstitial("SettingsOpen");
}

// Only starts the way out: isShowing_ turns false and OnHide is raised while the slides are still
// moving. Hided follows when the first pair's slide ends, so an OnHide listener must not expect
// the object to be inactive yet.
void UISettings::Hide() {
    UITweensUnit<UnitResult>::Hide(UnitResult());
    if (TweenImageColor* backdrop = tweenColor.Get()) {
        backdrop->Duration = durationHide;
        backdrop->Play(nullptr, false);
    }
    isShowing_ = false;
    OnHide.Raise();
    AdvertisingHelper::ShowInterstitial("SettingsClose");
}

// A missing manager reads as "off": with no AudioManager, both the sound and the music captions
// get their OFF keys. Each refresh also hides the login button, whatever the login state.
void UISettings::RefreshText() {
    AudioManager* audio = AudioManager::Instance();
    VibrationManager* vibration = VibrationManager::Instance();
    SetKey(buttonSoundText, audio && audio->IsSoundEnable() ? SOUND_ON : SOUND_OFF);
    SetKey(buttonMusicText, audio && audio->IsMusicEnable() ? MUSIC_ON : MUSIC_OFF);
    SetKey(buttonVibrationText, vibration && vibration->IsVibrationEnabled() ? VIBRATION_ON : VIBRATION_OFF);
    if (engine::Button* login = buttonFacebookLogin.Get()) login->GetGameObject()->SetActive(false);
}

// The new value is the opposite of what the manager reports at that moment. Without a manager
// nothing changes and the caption stays at OFF.
void UISettings::ToggleSound() {
    if (AudioManager* audio = AudioManager::Instance()) audio->SetSoundEnable(!audio->IsSoundEnable());
    RefreshText();
}

void UISettings::ToggleMusic() {
    if (AudioManager* audio = AudioManager::Instance()) audio->SetMusicEnable(!audio->IsMusicEnable());
    RefreshText();
}

void UISettings::ToggleVibration() {
    if (VibrationManager* vibration = VibrationManager::Instance())
        vibration->SetVibrationEnabled(!vibration->IsVibrationEnabled());
    RefreshText();
}

void UISettings::NextLanguage() {
    framework::Localisation::SetNextLanguage();
}

void UISettings::OpenPrivacyPolicy() {
    OpenLink(Link::Privacy);
}

void UISettings::OpenTermsOfUse() {
    OpenLink(Link::Terms);
}

void UISettings::OpenLink(Link link) {
    // Sent before the checks, so a click counts even when there is no network and no page opens.
    GameAnalytics::SendGDPRSettingClickEvent();
    if (framework::ReachabilityHandler::Instance().GetNetworkStatus() ==
        framework::NetworkStatus::NotReachable) {
        ShowInfo(UIInfo::Type::NoInternet);
        return;
    }
    auto privacy = framework::Services::PrivacyManager();
    if (!privacy) {
        ShowInfo(UIInfo::Type::SomethingWrong);
        return;
    }
    // Input stays off until the address arrives, so the player cannot press a second link
    // meanwhile. Both early returns above come before this line and leave input on.
    EventSystemController::DisableEventSystem();
    // Captures nothing, so it does not depend on the dialog still existing when the answer comes.
    // Input is switched on first, on success and failure alike; otherwise a failed request would
    // leave the interface dead.
    auto answer = [](bool success, const std::string& uri) {
        EventSystemController::EnableEventSystem();
        // Only http and https addresses are opened, never through a shell.
        if (!success || !android::LinkOpener::Open(uri)) ShowInfo(UIInfo::Type::SomethingWrong);
    };
    if (link == Link::Privacy)
        privacy->GetPrivacyURI(answer);
    else
        privacy->GetTermsURI(answer);
}

// Three outcomes: no network shows the information dialog; a logged-in user with synchronisation
// off only gets it switched on, with no new login; any other state goes through the login call.
void UISettings::LoginFacebook() {
    if (engine::Application::InternetReachability() == engine::NetworkReachability::NotReachable) {
        ShowInfo(UIInfo::Type::NoInternet);
        return;
    }
    if (CloudProgress::IsUserLoggedIn() && !CloudProgress::IsSynchronizeEnabled()) {
        CloudProgress::SetIsSynchronizeEnabled(true);
        CloudProgress::TryShowRestoreProgress();
        RefreshText();
        return;
    }
    if (engine::Button* login = buttonFacebookLogin.Get()) login->SetInteractable(false);
    auto manager = framework::Services::AdvertisingManager();
    // Keeps interstitials from appearing over the login. The unlock in the callback must use the
    // same module and the same "facebookLogin" tag.
    if (manager) manager->LockAd(framework::AdModule::Interstitial, "facebookLogin");
    // The callback may run after the dialog is gone, so it holds a Ref and checks it before
    // refreshing. The unlock comes first and does not depend on the dialog.
    engine::Ref<UISettings> self = this;
    CloudProgress::LoginFacebook([self, manager] {
        if (manager) manager->UnlockAd(framework::AdModule::Interstitial, "facebookLogin");
        if (UISettings* settings = self.Get()) settings->RefreshText();
    });
}

// isShowing_ is left out as it is run-time state; the durations and the slide list come in through
// the base.
void DescribeType(lang::TypeBuilder<UISettings>& t) {
    t.Named("Game.UISettings")
        .Base<UITweensUnit<UnitResult>>()
        .Field("tweenColor", &UISettings::tweenColor)
        .Field("buttonClose", &UISettings::buttonClose)
        .Field("buttonSound", &UISettings::buttonSound)
        .Field("buttonMusic", &UISettings::buttonMusic)
        .Field("buttonVibration", &UISettings::buttonVibration)
        .Field("buttonLanguage", &UISettings::buttonLanguage)
        .Field("buttonGDPR", &UISettings::buttonGDPR)
        .Field("buttonTerms", &UISettings::buttonTerms)
        .Field("buttonSoundText", &UISettings::buttonSoundText)
        .Field("buttonMusicText", &UISettings::buttonMusicText)
        .Field("buttonVibrationText", &UISettings::buttonVibrationText)
        .Field("buttonFacebookLogin", &UISettings::buttonFacebookLogin);
}

}  // namespace game

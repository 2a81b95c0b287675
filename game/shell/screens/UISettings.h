#pragma once
// The settings dialog, opened from the arena display's settings button while a level runs: sound, music
// and vibration toggles (stored at once), the next language, and the privacy policy and terms of use links
// (only when the privacy manager offers them). Opening and closing each ask for an interstitial. OnHide is
// raised when the close starts, so a level result that waited for the dialog opens while it slides out.
// Main thread.

#include "game/core/util/ResourceAsset.h"
#include "game/core/util/UnitResult.h"
#include "game/shell/screens/UITweensUnit.h"
#include "platform/engine/core/Ref.h"
#include "platform/lang/Event.h"

namespace engine {
class Button;
}
namespace framework {
class Localizator;
}

namespace game {

class TweenImageColor;

class UISettings : public UITweensUnit<UnitResult> {
  public:
    static constexpr const char* SOUND_ON = "ui.settings.soundon";
    static constexpr const char* SOUND_OFF = "ui.settings.soundoff";
    static constexpr const char* MUSIC_ON = "ui.settings.musicon";
    static constexpr const char* MUSIC_OFF = "ui.settings.musicoff";
    static constexpr const char* VIBRATION_ON = "ui.settings.vibrationon";
    static constexpr const char* VIBRATION_OFF = "ui.settings.vibrationoff";

    /// The live dialog, made from "Game/GUI/DialogSettings" on first use.
    static ResourceInstance<UISettings> Template;
    /// Raised by Hide, when the dialog starts to go.
    static lang::Event<> OnHide;

    engine::Ref<TweenImageColor> tweenColor;
    engine::Ref<engine::Button> buttonClose;
    engine::Ref<engine::Button> buttonSound;
    engine::Ref<engine::Button> buttonMusic;
    engine::Ref<engine::Button> buttonVibration;
    engine::Ref<engine::Button> buttonLanguage;
    engine::Ref<engine::Button> buttonGDPR;
    engine::Ref<engine::Button> buttonTerms;
    engine::Ref<framework::Localizator> buttonSoundText;
    engine::Ref<framework::Localizator> buttonMusicText;
    engine::Ref<framework::Localizator> buttonVibrationText;
    /// Hidden by every refresh, so never pressed.
    engine::Ref<engine::Button> buttonFacebookLogin;

    /// True from Show to Hide.
    bool IsShowing() const { return isShowing_; }

    void Show(HidedCallback onHided, ShowedCallback onShowed) override;
    /// Starts to close with no result.
    void Hide();
    void Hide(const UnitResult&) override { Hide(); }
    /// The close button.
    void Close() { Hide(); }
    /// The three toggles' texts from the settings.
    void RefreshText();

    // The buttons' handlers.
    void ToggleSound();
    void ToggleMusic();
    void ToggleVibration();
    void NextLanguage();
    void OpenPrivacyPolicy();
    void OpenTermsOfUse();
    void LoginFacebook();

  protected:
    void OnCreate() override;
    void OnDestroy() override;

  private:
    enum class Link { Privacy, Terms };
    void OpenLink(Link link);
    void Wire(bool add);

    bool isShowing_ = false;
};

/// "Game.UISettings": the fields above.
void DescribeType(lang::TypeBuilder<UISettings>& t);

}  // namespace game

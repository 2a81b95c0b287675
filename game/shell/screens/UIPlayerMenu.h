#pragma once
// The main menu between two levels: the top bar with the coin and gem balances, the coin shop's button and
// the weapon and skin lists; the bottom bar with the three skill panels; the play button that closes the
// menu and starts the next level. The arena stays visible behind it. Each showing re-evaluates the bottom bar
// (shown once the ability tutorial may start), the tabs' alert badges and the menu tutorials: the first one
// that may start is highlighted, or, when none may, a tap-to-start hint shows a few seconds after the menu
// has come in. Buying a skin opens the character-unlock dialog. The top bar keeps below the safe area, and
// below a banner while one shows. Main thread.
//
// Tutorials: the weapon upgrade and purchase highlight a weapon row's button (WeaponPanel); the coins and
// prestige tutorials first highlight a tab button here (SetTutorialState) and then hand over to the tab's
// panel once the button has been pressed (the bonus-coins panel and the skins panel).

#include <string>

#include "game/core/util/ResourceAsset.h"
#include "game/core/util/UnitResult.h"
#include "game/shell/screens/UITweensUnit.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/time/Routine.h"
#include "platform/lang/Delegate.h"
#include "platform/lang/Event.h"

namespace engine {
class Button;
class Image;
class ParticleSystem;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class MenuPlayerPanel;
class Tabs;
class TextCounterEffect;
class TweenImageColor;
class WeaponPanel;

class UIPlayerMenu : public UITweensUnit<UnitResult> {
  public:
    /// One highlighted tutorial step: the button to press, the pointing hand, the panel whose own step
    /// follows the press, and the highlight's mask.
    struct Tutorial {
        engine::Ref<engine::Button> Button;
        engine::Ref<engine::RectTransform> Hand;
        engine::Ref<MenuPlayerPanel> Panel;
        engine::Ref<engine::Image> MaskImage;
    };

    /// The shop button's placement.
    static constexpr const char* MINI_BANK_PLACEMENT = "button_menu_bank";

    /// The live menu, made from "Game/GUI/MenuPlayer" on first use (it rests hidden until shown).
    static ResourceInstance<UIPlayerMenu> Template;
    /// Raised at the end of every Show.
    static lang::Event<> OnPlayerMenuShow;
    /// The shop button asks for the coin shop: the coins needed and the placement.
    static lang::Event<float, std::string> OnMiniBankClick;

    engine::Ref<TweenImageColor> tweenColor;
    engine::Ref<Tabs> topPanel;
    engine::Ref<Tabs> bottomPanel;
    engine::Ref<engine::RectTransform> tapToStart;
    float tapToStartShowDelay = 3.0f;
    engine::Ref<engine::Button> buttonClose;
    engine::Ref<engine::Text> textCoins;
    engine::Ref<TextCounterEffect> textGems;
    engine::Ref<engine::Button> buttonMiniBank;
    engine::Ref<WeaponPanel> weaponPanel;
    engine::Ref<engine::ParticleSystem> addGemsEffect;
    Tutorial prestigeTutorial;
    Tutorial coinsTutorial;
    engine::Ref<engine::RectTransform> bannerContent;
    /// A debugging switch; no effect on play.
    bool shouldShow = true;

    void Show(HidedCallback onHided, ShowedCallback onShowed) override;
    void Showed() override;
    void Hide(const UnitResult& result) override;
    /// The play button.
    void OnClickClose();
    /// The shop button: asks for the price of the dearest weapon owned.
    void ShowMiniBank();
    /// Highlights the tutorial's button over the fade until it is pressed.
    void SetTutorialState(const Tutorial& tutorial);
    /// Ends the highlight and hands over to the tutorial's panel (the fade stays for the panel's step).
    void SetNormalState();
    /// Shows the hint after `delay` seconds of game time, placed between the bars.
    engine::Routine ShowTapToStart(float delay);
    /// The character-unlock dialog for the skin just bought (the current one).
    void ShowUnlockDialog(int skin);
    void RefreshCoinText();
    void RefreshGemText();
    void PlayGemEffect();
    /// After restored progress: the bottom bar and the badges again.
    void Refresh();
    void OnNeedTapToStart();
    void CustomAdvertisingManagerOnBannerVisibilityChanged(bool isVisible);
    /// Once per menu: makes room for a loaded banner.
    void BannerOnAdLoadedEvent();

    engine::Vector2 SaveTopOffset() const { return saveTopOffset_; }
    engine::Vector2 SaveTopWithBannerOffset() const { return saveTopWithBannerOffset_; }
    void SetSaveTopOffset(engine::Vector2 value) { saveTopOffset_ = value; }
    void SetSaveTopWithBannerOffset(engine::Vector2 value) { saveTopWithBannerOffset_ = value; }
    /// The tutorial being highlighted (empty fields when none).
    const Tutorial& CurrentTutorial() const { return currentTutorial_; }
    bool IsTapToStartShown() const;

  protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void SetHint(bool shown);
    void RefreshBottomBar();
    void RefreshAlerts();
    engine::RectTransform* BarRect(const engine::Ref<Tabs>& bar) const;
    void StartTapToStart(float delay);

    engine::RectTransform* topPanelTransform_ = nullptr;
    engine::RectTransform* bottomPanelTransform_ = nullptr;
    Tutorial currentTutorial_;
    lang::Delegate<void()> normalState_;
    engine::Vector2 saveTopOffset_;
    engine::Vector2 saveTopWithBannerOffset_;
    bool bannerMoved_ = false;
    engine::RoutineHandle tapToStartRoutine_;
    lang::SubscriptionSet subscriptions_;
    lang::Subscription bannerLoaded_;
};

/// "Game.UIPlayerMenu": the fields above; "Game.UIPlayerMenu+Tutorial".
void DescribeType(lang::TypeBuilder<UIPlayerMenu>& t);
void DescribeType(lang::TypeBuilder<UIPlayerMenu::Tutorial>& t);

}  // namespace game

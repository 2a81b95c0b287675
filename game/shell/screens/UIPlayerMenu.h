#pragma once
// The main menu between two levels: the top bar with the coin and gem balances over the arena (the shooter
// and the scene stay visible behind), the bottom bar, and the play button that closes the menu and starts
// the next level. A tap-to-start hint shows a few seconds after the menu has come in. The top bar keeps
// below the safe area, and below a banner while one shows. The panels of the two bars (weapons, skins,
// skills, prestige) and the coin shop's button are the menu panels' own. Main thread.

#include "game/core/util/ResourceAsset.h"
#include "game/core/util/UnitResult.h"
#include "game/shell/screens/UITweensUnit.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/time/Routine.h"
#include "platform/lang/Event.h"

namespace engine {
class Button;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class TweenImageColor;

class UIPlayerMenu : public UITweensUnit<UnitResult> {
  public:
    /// The live menu, made from "Game/GUI/MenuPlayer" on first use (it rests hidden until shown).
    static ResourceInstance<UIPlayerMenu> Template;
    /// Raised at the end of every Show.
    static lang::Event<> OnPlayerMenuShow;

    engine::Ref<TweenImageColor> tweenColor;
    engine::Ref<engine::RectTransform> topPanel;
    engine::Ref<engine::RectTransform> bottomPanel;
    engine::Ref<engine::RectTransform> tapToStart;
    float tapToStartShowDelay = 3.0f;
    engine::Ref<engine::Button> buttonClose;
    engine::Ref<engine::Text> textCoins;
    engine::Ref<engine::Text> textGems;
    engine::Ref<engine::RectTransform> bannerContent;

    void Show(HidedCallback onHided, ShowedCallback onShowed) override;
    void Showed() override;
    void Hide(const UnitResult& result) override;
    /// The play button.
    void OnClickClose();
    /// Shows the hint after `delay` seconds of game time, placed between the bars.
    engine::Routine ShowTapToStart(float delay);
    void OnNeedTapToStart();
    void RefreshCoinText();
    void RefreshGemText();
    void CustomAdvertisingManagerOnBannerVisibilityChanged(bool isVisible);
    /// Once per menu: makes room for a loaded banner.
    void BannerOnAdLoadedEvent();

    engine::Vector2 SaveTopOffset() const { return saveTopOffset_; }
    engine::Vector2 SaveTopWithBannerOffset() const { return saveTopWithBannerOffset_; }

  protected:
    void OnCreate() override;
    void OnDestroy() override;

  private:
    void SetHint(bool shown);

    engine::Vector2 saveTopOffset_;
    engine::Vector2 saveTopWithBannerOffset_;
    bool bannerMoved_ = false;
    engine::RoutineHandle tapToStartRoutine_;
    lang::SubscriptionSet subscriptions_;
};

/// "Game.UIPlayerMenu": the fields above.
void DescribeType(lang::TypeBuilder<UIPlayerMenu>& t);

}  // namespace game

#pragma once
// The social prompt: offers coins for following one of the game's social links (a "like" page or a
// "subscribe" page). Claiming with the network reachable pays the reward (cut to whole coins), records the
// bonus and opens the link; without network the no-internet information shows and nothing is paid or
// recorded, so the prompt can come again. Closing counts as a skip. Main thread.

#include <string>
#include <vector>

#include "framework/social/QroPromoFetcherUnit.h"
#include "framework/social/QroPromoType.h"
#include "game/core/util/ResourceAsset.h"
#include "game/core/util/UnitResult.h"
#include "game/shell/screens/UITweensUnit.h"
#include "platform/engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine
namespace framework {
class Localizator;
}

namespace game {

class TweenImageColor;

class UISocialPopUp : public UITweensUnit<UnitResult> {
  public:
    /// The rich text's heart picture.
    static constexpr const char* SPRITE_TAG = "<sprite=0>";

    /// The live dialog, made from "Game/GUI/DialogSocial" on first use.
    static ResourceInstance<UISocialPopUp> Template;

    engine::Ref<TweenImageColor> tweenColor;
    /// Shown for a "like" link.
    std::vector<engine::Ref<engine::GameObject>> like;
    /// Shown for a "subscribe" link.
    std::vector<engine::Ref<engine::GameObject>> subscribe;
    engine::Ref<engine::Button> buttonLike;
    engine::Ref<engine::Button> buttonSubscribe;
    engine::Ref<engine::Button> closeBottun;
    engine::Ref<engine::Text> textCoins;
    /// Two arguments, both the heart.
    engine::Ref<framework::Localizator> textLikeDesc;

    /// Shows the prompt for `unit`'s link.
    void Show(const framework::QroPromoFetcherUnit& unit);
    /// Slides in; the backdrop dims.
    void Show(HidedCallback onHided, ShowedCallback onShowed) override;
    void Hide(const UnitResult& result) override;

    void ClaimBonus();
    /// Skips the bonus and hides.
    void ClosePopUp();

    const std::string& UrlLink() const { return urlLink_; }
    framework::QroPromoType LinkType() const { return type_; }

  protected:
    void OnCreate() override;
    void OnDestroy() override;

  private:
    void Wire(bool add);

    std::string urlLink_;
    framework::QroPromoType type_ = framework::QroPromoType::Like;
    bool hiding_ = false;
};

/// "Game.UISocialPopUp": the fields above.
void DescribeType(lang::TypeBuilder<UISocialPopUp>& t);

}  // namespace game

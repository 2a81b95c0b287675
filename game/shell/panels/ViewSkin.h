#pragma once
// One row of the menu's skin list: the character's picture, name, passive skill and level, and either its
// gem price (not owned: drawn in grey with a buy button), its upgrade price, or, at the last level, a
// choose button. Buying makes the skin the current one and opens the character-unlock dialog (through
// OnSkinBought); a press without enough gems only plays the refusal sound. Hosts the skin tutorial, which
// highlights the upgrade button. Main thread.

#include <memory>
#include <string>

#include "game/shell/menu/TutorialHighlight.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/time/Routine.h"
#include "platform/lang/Event.h"
#include "platform/lang/Type.h"

namespace engine {
class AudioClip;
class Button;
class GameObject;
class Image;
class Material;
class ScrollRect;
class Text;
class Template;
class Transform;
}  // namespace engine

namespace game {

class ViewSkin : public engine::Behaviour {
  public:
    static constexpr const char* VALUE_COLOR_OPEN = "<color=#52e900ff>";
    static constexpr const char* VALUE_COLOR_CLOSE = "</color>";

    /// (skin) bought; the menu opens the unlock dialog and the weapon rows refresh.
    static lang::Event<int> OnSkinBought;
    /// (skin) upgraded; the weapon rows refresh.
    static lang::Event<int> OnSkinUpgrade;
    /// Never raised by a skin row (gems are not sold); kept for the openers that listen to every row kind.
    static lang::Event<float, std::string> OnNeedShowMiniBank;

    engine::Ref<engine::Image> skinImage;
    engine::Ref<engine::Text> skinName;
    engine::Ref<engine::Text> skinDesc;
    engine::Ref<engine::Image> select;
    engine::Ref<engine::Button> skinButton;
    engine::Ref<engine::Text> skinLvl;
    std::shared_ptr<engine::Material> grayscaleMaterial;
    engine::Color grayscaleColor = engine::Color::white;
    engine::Ref<engine::Button> chooseButton;
    engine::Ref<engine::Button> buyButton;
    engine::Ref<engine::Text> buyText;
    engine::Ref<engine::Button> upgradeButton;
    engine::Ref<engine::Text> upgradePrice;
    std::shared_ptr<engine::Template> upgradeEffectTemplate;
    engine::Ref<engine::Transform> buyEffectAnchor;
    engine::Ref<engine::GameObject> buyTutorialHand;
    std::shared_ptr<engine::AudioClip> upgradeClip;
    std::shared_ptr<engine::AudioClip> buyClip;
    float buyClipDelay = 0.0f;
    std::shared_ptr<engine::AudioClip> unactiveClip;

    void Init(int index);
    void Refresh();
    void TrySetSelectedImage();
    bool NeedAlert() const;
    void BuySkin();
    void SelectSkin();
    void UpgradeSkin();
    void SetBuyTutorialState(engine::ScrollRect* scroll);
    void SetNormalBuyState();

    int Skin() const { return skin_; }

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    engine::Routine RefreshAfterBuy();
    void Wire(bool add);

    int skin_ = 0;
    engine::Ref<engine::ScrollRect> scrollRect_;
    TutorialButton tutorial_;
    lang::SubscriptionSet subscriptions_;
};

/// "Game.ViewSkin": the fields above.
void DescribeType(lang::TypeBuilder<ViewSkin>& t);

}  // namespace game

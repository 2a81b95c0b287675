#pragma once
// One row of the menu's weapon list: the weapon's picture, which shooter carries it, and either its price
// (not owned: a buy button) or its ammunition and damage with their upgrade prices (owned). A press on the
// picture makes an owned weapon the current one. Missing coins ask for the coin shop with the amount still
// missing. The row keeps itself current through the coin, progress, skin and helper-shooter events. It hosts
// the weapon-upgrade and weapon-purchase tutorials. Main thread.

#include <memory>
#include <string>

#include "game/shell/menu/TutorialHighlight.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/time/Routine.h"
#include "platform/lang/Event.h"
#include "platform/lang/Type.h"

namespace engine {
class AudioClip;
class Button;
class GameObject;
class Image;
class ParticleSystem;
class RectTransform;
class ScrollRect;
class Text;
class Transform;
}  // namespace engine

namespace game {

class ViewGun : public engine::Behaviour {
  public:
    static constexpr const char* BUY_PLACEMENT = "button_weapon_get";
    static constexpr const char* UPGRADE_PLACEMENT = "weapon_upgrade";

    /// An upgrade press while the weapon-upgrade tutorial is not passed.
    static lang::Event<> OnWeaponUpgrade;
    /// A weapon was bought.
    static lang::Event<> OnWeaponBuy;
    /// (missing coins, placement): the coin shop is wanted.
    static lang::Event<float, std::string> OnNeedShowMiniBank;

    engine::Ref<engine::Image> gunImage;
    engine::Ref<engine::Image> maskImage;
    engine::Ref<engine::Button> gunButton;
    engine::Ref<engine::Image> selectImage;
    engine::Ref<engine::Image> selectSmallImage;
    engine::Ref<engine::Image> shooterIconImage;
    engine::Ref<engine::Image> selectShadowImage;
    engine::Ref<engine::Image> selectShadowSmallImage;
    engine::Ref<engine::GameObject> buyFrame;
    engine::Ref<engine::Button> buyButton;
    engine::Ref<engine::Text> buyText;
    engine::Ref<engine::Text> buyAmmoText;
    engine::Ref<engine::Text> buyDamageText;
    engine::Ref<engine::GameObject> buyTutorial;
    engine::Ref<engine::GameObject> upgradeFrame;
    engine::Ref<engine::Text> currentAmmoText;
    engine::Ref<engine::Button> upgradeAmmoButton;
    engine::Ref<engine::Text> upgradePriceAmmoText;
    engine::Ref<engine::Text> currentDamageText;
    engine::Ref<engine::Button> upgradeDamageButton;
    engine::Ref<engine::Text> upgradePriceDamageText;
    engine::Ref<engine::GameObject> upgradeTutorial;
    engine::Ref<engine::ParticleSystem> upgradeEffect;
    engine::Ref<engine::Transform> unlockEffectAnchor;
    std::shared_ptr<engine::AudioClip> upgradeClip;
    std::shared_ptr<engine::AudioClip> buyClip;
    std::shared_ptr<engine::AudioClip> miniBankClip;

    /// The row shows `weapon`.
    void Init(int weapon);
    void Refresh();
    /// Whether this row calls for the weapon tab's badge (an owned row answers for the current weapon).
    bool NeedAlert() const;
    void OnClickBuy();
    void OnUpgradeAmmo();
    void OnUpgradeDamage();
    void OnSelect();
    void SetUpgradeTutorialState(engine::ScrollRect* scroll);
    void SetBuyTutorialState(engine::ScrollRect* scroll);
    void SetNormalUpgradeState();
    void SetNormalBuyState();

    int Weapon() const { return weapon_; }

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    engine::Routine RefreshAfterBuy();
    void Wire(bool add);
    void Upgrade(float price, void (*buy)(int));
    void AskMiniBank(float price, const char* placement);
    void BeginTutorial(TutorialButton& tutorial, engine::Button* button, engine::GameObject* hand,
                       engine::ScrollRect* scroll, void (ViewGun::*end)());
    void EndTutorial(TutorialButton& tutorial);

    int weapon_ = 0;
    engine::Ref<engine::ScrollRect> scrollRect_;
    TutorialButton upgradeTutorial_;
    TutorialButton buyTutorial_;
    lang::SubscriptionSet subscriptions_;
};

/// "Game.ViewGun": the fields above.
void DescribeType(lang::TypeBuilder<ViewGun>& t);

}  // namespace game

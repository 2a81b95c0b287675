#pragma once
// The menu's weapon list: one ViewGun row per weapon in weapon order, separators between them and locked
// placeholder rows at the end (more weapons to come). Each showing of the menu scrolls to the current
// weapon's row; a prestige reset scrolls back to the top. Starts the weapon tutorials on its rows: the
// upgrade on the first row, the purchase on the second. Main thread.

#include <vector>

#include "game/shell/menu/MenuPlayerPanel.h"
#include "platform/engine/core/Ref.h"
#include "platform/lang/Event.h"
#include "platform/lang/Type.h"

namespace engine {
class GameObject;
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace game {

class ViewGun;

class WeaponPanel : public MenuPlayerPanel {
  public:
    engine::Ref<engine::RectTransform> contentAnchor;
    engine::Ref<ViewGun> templateViewGun;
    engine::Ref<engine::GameObject> templateLockGun;
    engine::Ref<engine::GameObject> separator;
    unsigned lockGunCount = 1;

    bool NeedShowAlert() override;
    void SetUpgradeTutorialState();
    void SetBuyTutorialState();
    /// Scrolls to the current weapon's row.
    void OnPlayerMenuShow();
    /// Scrolls to the top.
    void ResetFocusWeapon();

    const std::vector<engine::Ref<ViewGun>>& ViewGuns() const { return viewGuns_; }

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    engine::ScrollRect* Scroll() const;

    std::vector<engine::Ref<ViewGun>> viewGuns_;
    float viewGunHeight_ = 0.0f;
    lang::SubscriptionSet subscriptions_;
};

/// "Game.WeaponPanel": the fields above.
void DescribeType(lang::TypeBuilder<WeaponPanel>& t);

/// Copies `original` (a row or separator kept inactive in the menu) under `parent`, shown.
engine::GameObject* AddListRow(engine::GameObject* original, engine::RectTransform* parent);

}  // namespace game

/*
 * Builds the weapon rows in Awake by copying templates into the scrolled content, then serves the
 * menu from the rows it kept. viewGuns_ holds the copies in creation order; the alert check walks
 * it and the tutorials pick from it by position. Awake also measures the row height, which later
 * turns the current weapon's index into a scroll offset.
 */
#include "game/shell/panels/WeaponPanel.h"

#include "game/core/balance/Arsenal.h"
#include "game/core/profile/Player.h"
#include "game/shell/panels/ViewGun.h"
#include "game/shell/screens/UIPlayerMenu.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"

namespace game {

// Returns nullptr when either argument is missing, so a separator or locked row that is not set
// simply adds nothing.
engine::GameObject* AddListRow(engine::GameObject* original, engine::RectTransform* parent) {
    if (!original || !parent) return nullptr;
    engine::GameObject* copy = engine::Object::Instantiate(original, parent->GetTransform());
    if (copy) copy->SetActive(true);
    return copy;
}

void WeaponPanel::Awake() {
    subscriptions_.Add(UIPlayerMenu::OnPlayerMenuShow.Subscribe(
        lang::Delegate<void()>(this, &WeaponPanel::OnPlayerMenuShow)));
    subscriptions_.Add(
        Player::OnResetProgress().Subscribe(lang::Delegate<void()>(this, &WeaponPanel::ResetFocusWeapon)));
    ViewGun* row = templateViewGun.Get();
    engine::RectTransform* content = contentAnchor.Get();
    // Without a template row or content there is no list to build; viewGunHeight_ then stays 0.
    if (!row || !content) return;
    if (auto* rect = row->GetComponent<engine::RectTransform>()) viewGunHeight_ = rect->GetRect().height;
    const int count = Arsenal::Count();
    for (int weapon = 0; weapon < count; ++weapon) {
        engine::GameObject* copy = AddListRow(row->GetGameObject(), content);
        ViewGun* view = copy ? copy->GetComponent<ViewGun>() : nullptr;
        if (!view) continue;
        view->Init(weapon);
        viewGuns_.emplace_back(view);
        // Separators go between weapons only: 3 weapons get 2 here, and the loop below puts one
        // more before each locked row.
        if (weapon + 1 < count) AddListRow(separator.Get(), content);
    }
    for (unsigned i = 0; i < lockGunCount; ++i) {
        AddListRow(separator.Get(), content);
        AddListRow(templateLockGun.Get(), content);
    }
}

void WeaponPanel::OnDestroy() {
    subscriptions_.Clear();
}

engine::ScrollRect* WeaponPanel::Scroll() const {
    return GetComponentInChildren<engine::ScrollRect>();
}

// One row with an alert is enough; the rows after it are not asked.
bool WeaponPanel::NeedShowAlert() {
    for (const engine::Ref<ViewGun>& row : viewGuns_)
        if (ViewGun* view = row.Get(); view && view->NeedAlert()) return true;
    return false;
}

void WeaponPanel::OnPlayerMenuShow() {
    // The offset is index times row height: weapon 3 with rows 200 high gives y = 600, and weapon
    // 0 gives 0. The x position is kept.
    if (engine::RectTransform* content = contentAnchor.Get())
        content->SetAnchoredPosition(
            {content->AnchoredPosition().x, viewGunHeight_ * static_cast<float>(Player::CurrentWeapon())});
}

void WeaponPanel::ResetFocusWeapon() {
    if (engine::RectTransform* content = contentAnchor.Get())
        content->SetAnchoredPosition({content->AnchoredPosition().x, 0.0f});
}

void WeaponPanel::SetUpgradeTutorialState() {
    if (!viewGuns_.empty())
        if (ViewGun* row = viewGuns_[0].Get()) row->SetUpgradeTutorialState(Scroll());
}

void WeaponPanel::SetBuyTutorialState() {
    if (viewGuns_.size() > 1)
        if (ViewGun* row = viewGuns_[1].Get()) row->SetBuyTutorialState(Scroll());
}

void DescribeType(lang::TypeBuilder<WeaponPanel>& t) {
    t.Named("Game.WeaponPanel")
        .Base<MenuPlayerPanel>()
        .Field("contentAnchor", &WeaponPanel::contentAnchor)
        .Field("templateViewGun", &WeaponPanel::templateViewGun)
        .Field("templateLockGun", &WeaponPanel::templateLockGun)
        .Field("separator", &WeaponPanel::separator)
        .Field("lockGunCount", &WeaponPanel::lockGunCount);
}

}  // namespace game

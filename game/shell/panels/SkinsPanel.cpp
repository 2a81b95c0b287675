/*
 * Fills the menu's skin list by copying template rows under a content node, and keeps references
 * to the resulting views. Awake builds the list once; the alert check and the skin tutorial later
 * go through those stored views. A subscription to the progress reset carries the tutorial start.
 * It is taken only while that tutorial is still to come, and dropped after its first use.
 */
#include "game/shell/panels/SkinsPanel.h"

#include "game/core/balance/PlayerConfig.h"
#include "game/core/balance/Skins.h"
#include "game/core/profile/Player.h"
#include "game/core/tutorial/TutorialManager.h"
#include "game/shell/panels/PrestigePanel.h"
#include "game/shell/panels/ViewSkin.h"
#include "game/shell/panels/WeaponPanel.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"

namespace game {

void SkinsPanel::Awake() {
    ViewSkin* row = templateView.Get();
    engine::RectTransform* content = contentAnchor.Get();
    if (row && content) {
        const int count = Skins::Count();
        for (int skin = 0; skin < count; ++skin) {
            engine::GameObject* copy = AddListRow(row->GetGameObject(), content);
            ViewSkin* view = copy ? copy->GetComponent<ViewSkin>() : nullptr;
            if (!view) continue;
            view->Init(skin);
            viewSkins_.emplace_back(view);
            // Separators go between skin rows here, and the loop below puts one before each locked
            // row. With 3 skins and lockCount 1 the order is row, separator, row, separator, row,
            // separator, lock.
            if (skin + 1 < count) AddListRow(separator.Get(), content);
        }
        for (unsigned i = 0; i < lockCount; ++i) {
            AddListRow(separator.Get(), content);
            AddListRow(templateLock.Get(), content);
        }
    }
    if (!TutorialManager::IsBuySkinTutorialPassed())
        resetProgress_ = Player::OnResetProgress().Subscribe(
            lang::Delegate<void()>(this, &SkinsPanel::SetSkinTutorialState));
}

void SkinsPanel::OnDestroy() {
    resetProgress_.Reset();
}

void SkinsPanel::ScrollToTop() {
    if (engine::RectTransform* content = contentAnchor.Get())
        content->SetAnchoredPosition({content->AnchoredPosition().x, 0.0f});
}

void SkinsPanel::SetSkinTutorialState() {
    if (!TutorialManager::IsBuySkinTutorialPassed()) {
        ScrollToTop();
        if (!viewSkins_.empty())
            if (ViewSkin* first = viewSkins_[0].Get())
                first->SetBuyTutorialState(GetComponentInChildren<engine::ScrollRect>());
    }
    // Dropping the subscription here, whether or not the tutorial started, means a later reset no
    // longer reaches this method.
    resetProgress_.Reset();
}

void SkinsPanel::SetTutorialState() {
    ScrollToTop();
    if (PrestigePanel* prestige = prestigePanel.Get()) prestige->SetTutorialState();
}

bool SkinsPanel::NeedShowAlert() {
    bool rowNeeds = false;
    for (const engine::Ref<ViewSkin>& row : viewSkins_)
        if (ViewSkin* view = row.Get(); view && view->NeedAlert()) rowNeeds = true;
    // Either an allowed reset or one row in need is enough, yet the alert stays off while the
    // prestige tutorial can start.
    if (!PlayerConfig::IsResetAllow() && !rowNeeds) return false;
    return !TutorialManager::IsPrestigeTutorialCanStart();
}

void DescribeType(lang::TypeBuilder<SkinsPanel>& t) {
    t.Named("Game.SkinsPanel")
        .Base<MenuPlayerPanel>()
        .Field("prestigePanel", &SkinsPanel::prestigePanel)
        .Field("contentAnchor", &SkinsPanel::contentAnchor)
        .Field("templateView", &SkinsPanel::templateView)
        .Field("templateLock", &SkinsPanel::templateLock)
        .Field("lockCount", &SkinsPanel::lockCount)
        .Field("separator", &SkinsPanel::separator);
}

}  // namespace game

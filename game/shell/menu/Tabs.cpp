/*
 * Keeps one tab of the bar chosen at a time. Button presses, Awake and OnEnable all end in
 * SelectTab, which resets every tab and then marks the chosen one, with selectedTab_ as the shared
 * record of the choice. The badges run beside this: SetAlert sets them from each panel's
 * NeedShowAlert, and the coin and gem events call RefreshAlert. Awake stores each press delegate
 * in clicks_ so that OnDestroy can remove the same ones.
 */
#include "game/shell/menu/Tabs.h"

#include <algorithm>

#include "game/core/audio/VibrationManager.h"
#include "game/core/profile/Player.h"
#include "game/shell/menu/MenuPlayerPanel.h"
#include "game/shell/menu/MultiImageButton.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/RectTransform.h"

namespace game {

void Tabs::Awake() {
    subscriptions_.Add(Player::OnChangeCoins().Subscribe(lang::Delegate<void()>(this, &Tabs::RefreshAlert)));
    subscriptions_.Add(Player::OnChangeGems().Subscribe(lang::Delegate<void()>(this, &Tabs::RefreshAlert)));
    for (size_t i = 0; i < tabs.size(); ++i) {
        lang::Delegate<void()> click([this, i] { SelectTab(static_cast<int>(i)); });
        if (engine::Button* button = tabs[i].Button.Get()) button->OnClick().AddListener(click);
        // Stored even when the tab has no button, so that clicks_[i] stays matched to tabs[i] for
        // OnDestroy.
        clicks_.push_back(click);
    }
    if (defaultTapAfterShow < 0)
        SelectTab(0);
    else
        SelectDefault();
}

void Tabs::OnEnable() {
    // When Awake has already chosen this tab, SelectTab returns at once, so nothing is switched
    // twice.
    if (defaultTapAfterShow >= 0) SelectDefault();
}

void Tabs::OnDestroy() {
    subscriptions_.Clear();
    for (size_t i = 0; i < tabs.size() && i < clicks_.size(); ++i)
        if (engine::Button* button = tabs[i].Button.Get()) button->OnClick().RemoveListener(clicks_[i]);
    clicks_.clear();
}

void Tabs::SelectDefault() {
    if (tabs.empty()) return;
    // With three tabs, a default of 5 becomes min(5, 2) = 2, the last tab. Callers pass only
    // non-negative defaults, and the empty list is ruled out above, where the bound would be -1.
    SelectTab(std::min(defaultTapAfterShow, static_cast<int>(tabs.size()) - 1));
}

void Tabs::SetShown(const engine::Ref<engine::RectTransform>& rect, bool shown) {
    if (engine::RectTransform* r = rect.Get()) r->GetGameObject()->SetActive(shown);
}

void Tabs::SelectTab(int index) {
    if (index == selectedTab_ || index < 0 || index >= static_cast<int>(tabs.size())) return;
    selectedTab_ = index;
    // Every tab is reset, not just the previous one, so panels left active in the scene are hidden
    // on the first choice too.
    for (Tab& tab : tabs) {
        if (engine::Button* button = tab.Button.Get())
            if (auto* look = button->GetComponent<MultiImageButton>()) look->Interactable(true);
        if (MenuPlayerPanel* panel = tab.Panel.Get()) panel->GetGameObject()->SetActive(false);
    }
    Tab& chosen = tabs[static_cast<size_t>(index)];
    if (engine::Button* button = chosen.Button.Get()) {
        if (auto* look = button->GetComponent<MultiImageButton>()) look->Interactable(false);
        button->GetTransform()->SetAsLastSibling();
    }
    if (MenuPlayerPanel* panel = chosen.Panel.Get()) panel->GetGameObject()->SetActive(true);
    SetShown(chosen.Alert, false);
    if (VibrationManager* vibration = VibrationManager::Instance())
        vibration->PlayVibration(buttonClickVibrationType);
}

void Tabs::SetAlert() {
    for (Tab& tab : tabs) {
        MenuPlayerPanel* panel = tab.Panel.Get();
        SetShown(tab.Alert, panel && panel->NeedShowAlert());
    }
    // Runs after the loop, which may just have shown the chosen tab's badge.
    if (selectedTab_ >= 0) SetShown(tabs[static_cast<size_t>(selectedTab_)].Alert, false);
}

void Tabs::RefreshAlert() {
    for (Tab& tab : tabs) {
        MenuPlayerPanel* panel = tab.Panel.Get();
        if (!panel || !panel->NeedShowAlert()) SetShown(tab.Alert, false);
    }
}

void DescribeType(lang::TypeBuilder<Tabs::Tab>& t) {
    t.Named("Game.Tabs+Tab")
        .Field("Button", &Tabs::Tab::Button)
        .Field("Panel", &Tabs::Tab::Panel)
        .Field("Alert", &Tabs::Tab::Alert);
}

void DescribeType(lang::TypeBuilder<Tabs>& t) {
    t.Named("Game.Tabs")
        .Base<engine::Behaviour>()
        .Field("tabs", &Tabs::tabs)
        .Field("defaultTapAfterShow", &Tabs::defaultTapAfterShow)
        .Field("buttonClickVibrationType", &Tabs::buttonClickVibrationType);
}

}  // namespace game

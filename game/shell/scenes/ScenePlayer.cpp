/*
 * Connects the main menu with what opens on top of it. Six request events from the menu and its
 * rows lead to ShowMiniBank, while Show opens the menu with two callbacks: one for its closing,
 * which continues the game, and one for its arrival, which runs OnMenuShowed to choose a prompt.
 */
#include "game/shell/scenes/ScenePlayer.h"

#include "game/core/profile/Player.h"
#include "game/core/tutorial/TutorialManager.h"
#include "game/shell/panels/SkillPanels.h"
#include "game/shell/panels/ViewGun.h"
#include "game/shell/panels/ViewSkin.h"
#include "game/shell/screens/UIMiniBank.h"
#include "game/shell/screens/UIPlayerMenu.h"
#include "game/shell/screens/UISocialPopUp.h"
#include "game/shell/social/RateUs.h"
#include "game/shell/social/SocialController.h"

namespace game {

void ScenePlayer::Awake() {
    // One delegate serves all the events, since they share the same arguments: missing coins and
    // placement.
    const lang::Delegate<void(float, std::string)> open(this, &ScenePlayer::ShowMiniBank);
    for (lang::Event<float, std::string>* request :
         {&UIPlayerMenu::OnMiniBankClick, &ViewGun::OnNeedShowMiniBank, &ViewSkin::OnNeedShowMiniBank,
          &SpeedPanel::OnNeedShowMiniBank, &BonusCoinsPanel::OnNeedShowMiniBank,
          &OfflinerewardPanel::OnNeedShowMiniBank})
        subscriptions_.Add(request->Subscribe(open));
}

void ScenePlayer::OnDestroy() {
    subscriptions_.Clear();
}

void ScenePlayer::ShowMiniBank(float neededCoins, std::string placement) {
    if (UIMiniBank* shop = UIMiniBank::Template.Instance()) shop->Show(neededCoins, placement);
}

void ScenePlayer::Show(std::function<void()> onHidedCallback) {
    UIPlayerMenu* menu = UIPlayerMenu::Template.Instance();
    // OnMenuShowed is not run on this path, so no prompt appears either.
    if (!menu) {
        // No menu to show: the next level follows at once.
        if (onHidedCallback) onHidedCallback();
        return;
    }
    menu->Show(
        [onHidedCallback](const UnitResult&) {
            if (onHidedCallback) onHidedCallback();
        },
        [this] { OnMenuShowed(); });
}

// The order of the checks is the priority, and each match returns, so at most one prompt is opened
// per visit.
void ScenePlayer::OnMenuShowed() {
    // The prestige tutorial comes first; the prompts wait for another visit. The level was raised already.
    if (TutorialManager::IsPrestigeTutorialCanStart()) return;
    const uint32_t level = Player::Level();
    if (RateUs::CanShowFirstPopUp(level)) {
        RateUs::ShowNativePopUp();
        return;
    }
    if (RateUs::CanShowFollowingPopUp(level)) {
        // A player who has rated sees nothing here, and the return below still keeps the social
        // prompt away for this visit.
        if (!RateUs::WasRated()) RateUs::ShowNativeOrTumbletPopUp();
        return;
    }
    framework::QroPromoFetcherUnit unit;
    // The unit is passed on to the dialog only when the check succeeds.
    if (SocialController::CheckForAvailable(unit))
        if (UISocialPopUp* social = UISocialPopUp::Template.Instance()) social->Show(unit);
}

void DescribeType(lang::TypeBuilder<ScenePlayer>& t) {
    t.Named("Game.ScenePlayer").Base<engine::Behaviour>();
}

}  // namespace game

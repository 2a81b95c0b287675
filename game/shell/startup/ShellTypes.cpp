/*
 * Makes the shell's classes known to the type registry and ties their process-wide state to the
 * framework's reset. RegisterShellTypes runs the framework, arena and dialog registrations, then a
 * block that runs once per process: it registers the types, hands ShowInfoDialog to the
 * advertising manager and gives ResetShellStatics to StaticState. After that, control comes back
 * through those two function pointers: one opens the dialog, the other clears the screens'
 * templates and installs the dialog hook again.
 */
#include "game/shell/startup/ShellTypes.h"

#include "framework/services/FrameworkTypes.h"
#include "framework/util/StaticState.h"
#include "game/core/arena/ArenaTypes.h"
#include "game/core/tutorial/TutorialManager.h"
#include "game/shell/advertising/CustomAdvertisingManager.h"
#include "game/shell/cloud/CloudProgress.h"
#include "game/shell/menu/MenuPlayerPanel.h"
#include "game/shell/menu/MultiImageButton.h"
#include "game/shell/menu/Tabs.h"
#include "game/shell/menu/TextCounterEffect.h"
#include "game/shell/menu/UIParticles.h"
#include "game/shell/panels/PrestigePanel.h"
#include "game/shell/panels/SkillPanels.h"
#include "game/shell/panels/SkinsPanel.h"
#include "game/shell/panels/ViewGun.h"
#include "game/shell/panels/ViewSkin.h"
#include "game/shell/panels/WeaponPanel.h"
#include "game/shell/scenes/ArenaResource.h"
#include "game/shell/scenes/SceneArena.h"
#include "game/shell/scenes/ScenePlayer.h"
#include "game/shell/screens/DialogTypes.h"
#include "game/shell/screens/Story.h"
#include "game/shell/screens/UIBlocker.h"
#include "game/shell/screens/UICharacterUnlock.h"
#include "game/shell/screens/UIGDPRBack.h"
#include "game/shell/screens/UIInfo.h"
#include "game/shell/screens/UILevelResult.h"
#include "game/shell/screens/UILoader.h"
#include "game/shell/screens/UIMiniBank.h"
#include "game/shell/screens/UIPlayerMenu.h"
#include "game/shell/screens/UIProgressDialog.h"
#include "game/shell/screens/UITransition.h"
#include "game/shell/social/SocialController.h"
#include "game/shell/startup/Game.h"
#include "game/shell/startup/LoaderScreen.h"
#include "platform/lang/TypeRegistry.h"

namespace game {
namespace {

// The advertising manager's information dialog is the game's UIInfo.
void ShowInfoDialog(CustomAdvertisingManager::InfoType type) {
    // Without a UIInfo instance the request is dropped silently. Only NoAds has its own case;
    // whatever other InfoType comes in is shown as NoInternet, so a new type needs its own branch.
    if (UIInfo* info = UIInfo::Template.Instance())
        info->Show(type == CustomAdvertisingManager::InfoType::NoAds ? UIInfo::Type::NoAds
                                                                     : UIInfo::Type::NoInternet,
                   nullptr);
}

void ResetShellStatics() {
    // A screen that gains a static Template belongs in this list, or this reset leaves its old one
    // in place.
    UIInfo::Template.Reset();
    UILoader::Template.Reset();
    UIBlocker::Template.Reset();
    UIGDPRBack::Template.Reset();
    UILoadProgress::Template.Reset();
    UISaveProgress::Template.Reset();
    UILevelResult::Template.Reset();
    UIPlayerMenu::Template.Reset();
    UICharacterUnlock::Template.Reset();
    UIMiniBank::Template.Reset();
    Story::Template.Reset();
    LoaderScreen::Template.Reset();
    // Set here as well as at registration, because the registration block does not run a second
    // time and the hook has to stand after a reset too.
    CustomAdvertisingManager::SetInfoDialog(&ShowInfoDialog);
}

}  // namespace

void RegisterShellTypes() {
    // The screens' texts are the framework's localised texts.
    framework::RegisterFrameworkTypes();
    RegisterArenaTypes();
    RegisterDialogTypes();
    // The initialiser of a function-local static runs once, and concurrent first calls wait for
    // it, so the block is not repeated; the three calls above it run on each call of this
    // function.
    static const bool registered = [] {
        lang::TypeRegistry::Register<Game, LoaderScreen, ScenePlayer, TutorialManager, TutorialManager::Data,
                                     CloudProgress::Data, SocialController>();
        lang::TypeRegistry::Register<UIInfo, UIInfo::Type, UILoader, UIPanelUnit, UIBlocker, UIGDPRBack,
                                     UIProgressDialog, UILoadProgress, UISaveProgress, UILevelResult,
                                     UITransition, UIPlayerMenu, Story>();
        lang::TypeRegistry::Register<UIPlayerMenu::Tutorial, Tabs, Tabs::Tab, MenuPlayerPanel,
                                     MultiImageButton, MultiImageButton::MultiImage, TextCounterEffect,
                                     UIParticles, WeaponPanel, ViewGun, ViewSkin, SkillPanel, SpeedPanel,
                                     BonusCoinsPanel, OfflinerewardPanel, UICharacterUnlock, UIMiniBank,
                                     UIMiniBank::Slot, SkinsPanel, PrestigePanel>();
        CustomAdvertisingManager::SetInfoDialog(&ShowInfoDialog);
        framework::StaticState::Register(&ResetShellStatics);
        return true;
    }();
    (void)registered;
}

}  // namespace game

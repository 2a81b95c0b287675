/*
 * Registers the dialog and prompt types by name lookup and hands the shared state reset to
 * StaticState.
 */
#include "game/shell/screens/DialogTypes.h"

#include "framework/util/StaticState.h"
#include "game/shell/screens/UIDailyGift.h"
#include "game/shell/screens/UIOfflineReward.h"
#include "game/shell/screens/UIPrestige.h"
#include "game/shell/screens/UIRateUs.h"
#include "game/shell/screens/UISocialPopUp.h"
#include "game/shell/social/RateUs.h"
#include "game/shell/social/SocialController.h"
#include "platform/lang/TypeRegistry.h"

namespace game {
namespace {

// Covers both kinds of state: the dialogs' template holders and the statics of the two social
// classes. A new dialog with a static Template needs its line here.
void ResetDialogStatics() {
    UIOfflineReward::Template.Reset();
    UIDailyGift::Template.Reset();
    UIPrestige::Template.Reset();
    UIRateUs::Template.Reset();
    UISocialPopUp::Template.Reset();
    RateUs::ResetStatics();
    SocialController::ResetStatics();
}

}  // namespace

void RegisterDialogTypes() {
    // The static initializer runs once, however often the function is called; the reset
    // registration below runs on each call.
    static const bool registered = [] {
        lang::TypeRegistry::Register<UIOfflineReward, UIDailyGiftCell, UIDailyGift, UIPrestige, UIRateUs,
                                     UISocialPopUp, RateUsSettings, SocialController>();
        return true;
    }();
    (void)registered;
    framework::StaticState::Register(&ResetDialogStatics);
}

}  // namespace game

/*
 * Describes the offer types to the type registry and adds them to it in one step. Each
 * DescribeType overload fills a TypeBuilder with a registered name and, where the type has them,
 * its base, fields or enum values. RegisterOfferTypes then passes the types to TypeRegistry in
 * groups and hands ResetOfferStatics to StaticState. The registration hangs on a function-local
 * static, so repeated calls cost nothing and register nothing twice.
 */
#include "game/core/offers/OfferTypes.h"

#include "framework/localisation/TextLocalizator.h"
#include "framework/util/StaticState.h"
#include "game/core/offers/IngameOffer.h"
#include "game/core/offers/IngameOfferAnimationSettings.h"
#include "game/core/offers/IngameOfferBirdAnimation.h"
#include "game/core/offers/IngameOfferDamageBusterReward.h"
#include "game/core/offers/IngameOfferExplodeVFX.h"
#include "game/core/offers/IngameOfferFlyAnimation.h"
#include "game/core/offers/IngameOfferFreeGoldReward.h"
#include "game/core/offers/IngameOfferGemReward.h"
#include "game/core/offers/IngameOfferGemSettings.h"
#include "game/core/offers/IngameOfferGoldBusterReward.h"
#include "game/core/offers/IngameOfferGoldBusterSettings.h"
#include "game/core/offers/IngameOfferGoldReward.h"
#include "game/core/offers/IngameOfferRelativeSettings.h"
#include "game/core/offers/IngameOfferRewardSettings.h"
#include "game/core/offers/IngameOfferSpeedBusterSettings.h"
#include "game/core/offers/IngameOffersBlocker.h"
#include "game/core/offers/IngameOffersController.h"
#include "game/core/offers/IngameOffersSettings.h"
#include "game/shell/screens/UIOfferContentDialog.h"
#include "game/shell/screens/UIOfferDialog.h"
#include "platform/lang/TypeRegistry.h"

namespace game {

// ---- The small bases and enums, which have no source of their own.

void DescribeType(lang::TypeBuilder<IngameOfferAnimationDirection>& t) {
    using D = IngameOfferAnimationDirection;
    // The quoted names are independent of the enumerators: renaming D::Left in C++ changes nothing
    // here, while changing "Left" changes the name the registry knows.
    t.Named("Game.IngameOfferAnimationDirection")
        .Value("None", D::None)
        .Value("Left", D::Left)
        .Value("Right", D::Right);
}

void DescribeType(lang::TypeBuilder<IngameOfferAnimation>& t) {
    // No fields are declared, so the description adds only a name and a place under
    // engine::Behaviour.
    t.Named("Game.IngameOfferAnimation").Base<engine::Behaviour>();
}

void DescribeType(lang::TypeBuilder<IngameOfferAnimation::Type>& t) {
    using T = IngameOfferAnimation::Type;
    // The plus sign joins an owner and its nested type, as in "Game.Player+Data".
    t.Named("Game.IngameOfferAnimation+Type")
        .Value("None", T::None)
        .Value("Spawn", T::Spawn)
        .Value("Remove", T::Remove)
        .Value("Idle", T::Idle);
}

void DescribeType(lang::TypeBuilder<IngameOfferContentAnimation>& t) {
    t.Named("Game.IngameOfferContentAnimation").Base<engine::Behaviour>();
}

void DescribeType(lang::TypeBuilder<IngameOfferVFX>& t) {
    t.Named("Game.IngameOfferVFX").Base<engine::Behaviour>();
}

void DescribeType(lang::TypeBuilder<IngameOfferSettings>& t) {
    // Each Field pairs a text name with a member pointer, so the compiler checks the member but
    // not the text.
    t.Named("Game.IngameOfferSettings")
        .Base<engine::ScriptableObject>()
        .Field("ingameOffer", &IngameOfferSettings::ingameOffer)
        .Field("rewardSettings", &IngameOfferSettings::rewardSettings);
}

void DescribeType(lang::TypeBuilder<IngameOfferAnimationSettings>& t) {
    t.Named("Game.IngameOfferAnimationSettings").Base<engine::ScriptableObject>();
}

void DescribeType(lang::TypeBuilder<IngameOfferFlyAnimationSettings>& t) {
    using S = IngameOfferFlyAnimationSettings;
    // The base is the offer animation settings type, which itself declares ScriptableObject; this
    // type therefore reaches ScriptableObject through two steps and need not name it.
    t.Named("Game.IngameOfferFlyAnimationSettings")
        .Base<IngameOfferAnimationSettings>()
        .Field("moveSpeed", &S::moveSpeed)
        .Field("amplitude", &S::amplitude)
        .Field("upperWayCurve", &S::upperWayCurve)
        .Field("downWayCurve", &S::downWayCurve)
        .Field("flyingCenterY", &S::flyingCenterY)
        .Field("leftFlyingBorderPositionX", &S::leftFlyingBorderPositionX)
        .Field("rightFlyingBorderPositionX", &S::rightFlyingBorderPositionX)
        .Field("leftBorderPositionX", &S::leftBorderPositionX)
        .Field("rightBorderPositionX", &S::rightBorderPositionX);
}

// ---- Registration

namespace {

// Both templates are static members and outlast any single controller or dialog, so they need an
// explicit reset. StaticState receives this function's address, which is why it takes no
// arguments.
void ResetOfferStatics() {
    IngameOffersController::Template.Reset();
    UIOfferDialog::Template.Reset();
}

}  // namespace

void RegisterOfferTypes() {
    // The lambda runs during the initialisation of the static, so the language runs it once and
    // makes concurrent first callers wait. If it threw, the static would stay uninitialised and
    // the next call would start again from the first group.
    static const bool registered = [] {
        // Nested types such as BlockingType are listed beside their owners, because each type is
        // registered by its own entry in the list.
        lang::TypeRegistry::Register<IngameOffersController, IngameOffersBlocker,
                                     IngameOffersBlocker::BlockingType, IngameOffersSettings, IngameOffer>();
        lang::TypeRegistry::Register<IngameOfferSettings, IngameOfferReactiveSettings, IngameOfferGemSettings,
                                     IngameOfferGoldBusterSettings, IngameOfferSpeedBusterSettings,
                                     IngameOfferRelativeSettings, IngameOfferRewardSettings,
                                     IngameOfferType>();
        lang::TypeRegistry::Register<IngameOfferAnimation, IngameOfferAnimation::Type,
                                     IngameOfferAnimationDirection, IngameOfferAnimationSettings,
                                     IngameOfferFlyAnimationSettings, IngameOfferFlyAnimation,
                                     IngameOfferFlyAnimation::OfferFlyingType, IngameOfferContentAnimation,
                                     IngameOfferBirdAnimation, IngameOfferVFX, IngameOfferExplodeVFX>();
        lang::TypeRegistry::Register<IngameOfferReward, IngameOfferReward::ClaimResult,
                                     IngameOfferFreeGoldReward, IngameOfferGoldReward, IngameOfferGemReward,
                                     IngameOfferGoldBusterReward, IngameOfferDamageBusterReward>();
        // The templates' texts are localised.
        lang::TypeRegistry::Register<framework::TextLocalizator>();
        lang::TypeRegistry::Register<UIOfferDialog, UIOfferDialog::Content, UIOfferDialogResult,
                                     UIOfferContentDialog>();
        // Done inside the same one-time block, so the reset is handed over once however often
        // registration is requested.
        framework::StaticState::Register(&ResetOfferStatics);
        // The value carries no meaning; it only gives the static something to be initialised with.
        return true;
    }();
    (void)registered;
}

}  // namespace game

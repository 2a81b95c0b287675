/*
 * Makes the arena's types known to the type registry and hands framework::StaticState a function
 * that puts their static values back. RegisterArenaTypes does both in one guarded pass, so types
 * and reset are installed together. The lists here only say which types take part; names and
 * fields come from DescribeType overloads such as those for Arena and Rope.
 */
#include "game/core/arena/ArenaTypes.h"

#include "framework/util/StaticState.h"
#include "game/core/arena/Arena.h"
#include "game/core/arena/CurvedLineRenderer.h"
#include "game/core/arena/Rope.h"
#include "game/core/arena/RopeSegment.h"
#include "game/core/arena/TapZone.h"
#include "game/core/arena/Tumblet.h"
#include "game/core/arena/TumbletEmotions.h"
#include "game/core/currency/IngameCurrency.h"
#include "game/core/currency/IngameCurrencyCollectText.h"
#include "game/core/currency/IngameCurrencySpawner.h"
#include "game/core/currency/IngameCurrencySystem.h"
#include "game/core/effects/Announcer.h"
#include "game/core/effects/AnnouncerPlayer.h"
#include "game/core/effects/ArrayGradients.h"
#include "game/core/effects/AutoplayEffect.h"
#include "game/core/effects/ObstacleEffect.h"
#include "game/core/effects/ParticleEffect.h"
#include "game/core/effects/TrailEffect.h"
#include "game/core/obstacles/ArenaObstacle.h"
#include "game/core/obstacles/Obstacle.h"
#include "game/core/obstacles/TumbletObstacle.h"
#include "game/core/shooter/Shooter.h"
#include "game/core/shooter/ShooterBody.h"
#include "game/core/shooter/ShooterLegs.h"
#include "game/core/weapons/Shell.h"
#include "game/core/weapons/Weapon.h"
#include "game/shell/scenes/ArenaResource.h"
#include "game/shell/scenes/SceneArena.h"
#include "game/shell/screens/ButtonEffect.h"
#include "game/shell/screens/ButtonVibration.h"
#include "game/shell/screens/EventSystemController.h"
#include "game/shell/screens/ScreenSizeHelper.h"
#include "game/shell/screens/TweenImageColor.h"
#include "game/shell/screens/UIAnnouncers.h"
#include "game/shell/screens/UILevel.h"
#include "game/shell/screens/UILoaderElement.h"
#include "game/shell/screens/UIScaler.h"
#include "game/shell/screens/UISettings.h"
#include "game/shell/views/CameraScale.h"
#include "game/shell/views/InteractionReporter.h"
#include "game/shell/views/ParallaxAdapte.h"
#include "game/shell/views/ParallaxBack.h"
#include "game/shell/views/ShowHideTweens.h"
#include "game/shell/views/SortingLayerRenderer.h"
#include "game/shell/views/TweenAnchorPosition.h"
#include "platform/lang/TypeRegistry.h"

namespace game {
namespace {

// These values are statics and outlast the scene objects that changed them: a TapZone lock left
// on, or a ShouldShow left false, would otherwise carry over. A new static in an arena type needs
// a line here if it must not survive the reset.
void ResetArenaStatics() {
    TapZone::isLocked = false;
    ShooterLegs::Offset = 0.0f;
    ParallaxBack::ShouldShow = true;
    ScreenSizeHelper::Reset();
    // Holders like this one hand out instances through Instance(), as Arena uses for the currency
    // system and the level display. ArenaResource reaches its holder through a function, hence the
    // call in the last line.
    IngameCurrencySystem::Template.Reset();
    UILevel::Template.Reset();
    UIAnnouncers::Template.Reset();
    UIAnnouncers::ShouldShow = true;
    UISettings::Template.Reset();
    ArenaResource::Template().Reset();
}

}  // namespace

void RegisterArenaTypes() {
    // A function-local static is initialised on the first call only, even if several threads
    // arrive together, so later calls skip the lambda. Its value carries no information; the cast
    // to void below marks it as deliberately unread.
    static const bool registered = [] {
        // Nested types and enums are listed as types of their own: Arena, for example, brings
        // ArenaResult and Arena::State. A new component that templates name has to join one of
        // these lists.
        lang::TypeRegistry::Register<Arena, ArenaResult, Arena::State, Tumblet, TumbletEmotions, Rope,
                                     RopeSegment, CurvedLineRenderer, TapZone>();
        lang::TypeRegistry::Register<IngameCurrency, IngameCurrencyCollectText, IngameCurrencySpawner,
                                     IngameCurrencySpawner::Type, IngameCurrencySystem,
                                     IngameCurrencySystem::InitializationConfig,
                                     IngameCurrencyCooldownsHandler::Settings, IngameCurrencyType>();
        lang::TypeRegistry::Register<Shooter, ShooterBody, ShooterLegs, Weapon, Shell, Obstacle,
                                     TumbletObstacle>();
        lang::TypeRegistry::Register<ArrayGradients, ParticleEffect, TrailEffect>();
        lang::TypeRegistry::Register<TumbletEmotions::Effect, BriselEmotions, ArenaObstacle, ObstacleEffect,
                                     AutoplayEffect, Announcer, AnnouncerPlayer, UIAnnouncers,
                                     UIAnnouncers::PerfectAnnouncer>();
        lang::TypeRegistry::Register<UILevel, UILevel::BoosterTimerInfo, UISettings, TweenImageColor,
                                     UILoaderElement, ButtonEffect, ButtonVibration, UIScaler>();
        lang::TypeRegistry::Register<TweenAnchorPosition, ShowHideTweens, CameraScale, CameraScale::Anchor,
                                     ParallaxBack, ParallaxBack::Layer, ParallaxAdapteBottom,
                                     ParallaxAdapteTop, SortingLayerRenderer, InteractionReporter>();
        lang::TypeRegistry::Register<ArenaResource, SceneArena>();
        // Kept inside the guarded block so that the reset function is registered once and not on
        // every call.
        framework::StaticState::Register(&ResetArenaStatics);
        return true;
    }();
    (void)registered;
}

}  // namespace game

/*
 * Splits a claim into two tracks that do not wait for each other: the bird's unboxing, which takes
 * over the caller's callback, and a scheduled call that plays the explosion. The explosion is
 * therefore scheduled even when there is no bird.
 */
#include "game/core/offers/IngameOfferExplodeVFX.h"

#include "framework/scheduling/Scheduler.h"
#include "framework/util/CustomDebug.h"
#include "game/core/effects/EffectPlayer.h"
#include "game/core/offers/IngameOfferBirdAnimation.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/resources/Template.h"

namespace game {

void IngameOfferExplodeVFX::Spawn(std::function<void()> callback) {
    if (IngameOfferBirdAnimation* bird = ingameOfferAnimation.Get()) {
        bird->ApplyUnboxingAnimation(std::move(callback));
    } else {
        framework::CustomDebug::LogError("The claim effect on '" + GetGameObject()->Name() +
                                         "' has no bird to open the box");
        // No unboxing will run the callback in this branch, so it is run here.
        if (callback) callback();
    }
    framework::Scheduler::Instance()->CallMethodWithDelay(
        this, lang::Delegate<void()>(this, &IngameOfferExplodeVFX::PlayExplosion), ExplodeEffectDelay);
}

void IngameOfferExplodeVFX::PlayExplosion() {
    engine::Transform* transform = GetTransform();
    // Read when the delay ends, not in Spawn, because the offer may have moved meanwhile.
    engine::Vector3 at = transform->Position();
    // An object at y 4 gets its explosion at y 2.5.
    at.y += ExplodePositionOffsetY;
    EffectPlayer::Play(explodeVFX, at, transform);
}

void DescribeType(lang::TypeBuilder<IngameOfferExplodeVFX>& t) {
    t.Named("Game.IngameOfferExplodeVFX")
        .Base<IngameOfferVFX>()
        .Field("explodeVFX", &IngameOfferExplodeVFX::explodeVFX)
        .Field("ingameOfferAnimation", &IngameOfferExplodeVFX::ingameOfferAnimation);
}

}  // namespace game

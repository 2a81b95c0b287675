/*
 * Carries one offer from Initialize through Spawn and OnPress to Remove, which ends in the pool.
 * The collider's enabled flag is the only record of whether presses are taken; game events, a
 * running claim and pooling all switch it through SetPressable. The reward answers a press through
 * a callback, and a granted claim leads to removal, through the handler while it still exists.
 */
#include "game/core/offers/IngameOffer.h"

#include "framework/pools/ObjectPoolHelper.h"
#include "game/core/abtest/CustomAdPlacementType.h"
#include "game/core/analytics/GameAnalytics.h"
#include "game/core/arena/Arena.h"
#include "game/core/arena/Tumblet.h"
#include "game/core/offers/IngameOfferAnimation.h"
#include "game/core/offers/IngameOfferFlyAnimation.h"
#include "game/core/offers/IngameOfferHandler.h"
#include "game/core/offers/IngameOfferReward.h"
#include "game/core/offers/IngameOfferRewardSettings.h"
#include "game/core/offers/IngameOfferSettings.h"
#include "game/core/offers/IngameOffersController.h"
#include "game/core/shooter/ShooterBody.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/Collider2D.h"

namespace game {

void IngameOffer::Awake() {
    // One delegate serves the three events that stop presses. The subscriptions last from here
    // until OnDestroy, so they also stay active while the offer waits in its pool.
    const lang::Delegate<void()> disable(this, &IngameOffer::DisablePresses);
    subscriptions_.Add(IngameOfferFlyAnimation::OnBirdLeaveFlyZone.Subscribe(disable));
    subscriptions_.Add(Tumblet::OnTumbletDead.Subscribe(disable));
    subscriptions_.Add(ShooterBody::OnOutOfAmmo.Subscribe(disable));
    subscriptions_.Add(
        Arena::OnStartLevel.Subscribe(lang::Delegate<void()>(this, &IngameOffer::EnablePresses)));
}

void IngameOffer::OnDestroy() {
    // The delegates hold a plain pointer to this object, so they must be gone before it is.
    subscriptions_.Clear();
}

void IngameOffer::SetPressable(bool value) {
    if (engine::Collider2D* collider = offerCollider.Get()) collider->SetEnabled(value);
}

bool IngameOffer::IsPressable() const {
    const engine::Collider2D* collider = offerCollider.Get();
    // An offer without a collider counts as not pressable.
    return collider && collider->Enabled();
}

std::string IngameOffer::Placement() const {
    if (!settings_ || !settings_->rewardSettings) return {};
    return CustomAdPlacementType::GetIngameOfferPlacement(settings_->rewardSettings->OfferType());
}

void IngameOffer::Initialize(std::shared_ptr<IngameOfferSettings> settings,
                             std::weak_ptr<IngameOfferHandler> handler,
                             std::shared_ptr<IngameOfferAnimationSettings> animationSettings) {
    settings_ = std::move(settings);
    // Copied, not moved, because the animation below still needs the handler. The settings were
    // already moved into settings_, so the reward must read them from there.
    offerHandler_ = handler;
    if (IngameOfferReward* reward = offerReward.Get())
        reward->Initialize(settings_ ? settings_->rewardSettings : nullptr);
    if (IngameOfferAnimation* animation = animationComponent.Get())
        animation->Initialize(std::move(animationSettings), std::move(handler));
}

// Initialize has to come first: the reaction and the reported placement both come from settings_.
void IngameOffer::Spawn(engine::Transform* root) {
    SetPressable(true);
    GetTransform()->SetParent(root, false);
    if (IngameOfferAnimation* animation = animationComponent.Get())
        animation->ApplyAnimation(IngameOfferAnimation::Type::Spawn, nullptr);
    if (settings_) settings_->ApplyReaction(false);
    GameAnalytics::IngameBonusShow(Placement());
}

void IngameOffer::OnPress() {
    std::shared_ptr<IngameOfferHandler> handler = offerHandler_.lock();
    IngameOffersController* controller = handler ? handler->Controller() : nullptr;
    // A blocked press leaves before the click is reported and before the collider is switched off,
    // so the offer can be pressed again later. With the handler gone there is no controller to ask
    // and the press goes through.
    if (controller && !controller->IsOfferTouchesAvailable()) return;
    GameAnalytics::IngameBonusClick(Placement());
    // Stays off until the reward answers, so a second press cannot start another claim meanwhile.
    SetPressable(false);
    IngameOfferReward* reward = offerReward.Get();
    if (!reward) return;
    // The answer may come after the offer has been destroyed, so the callback holds a reference it
    // can check instead of the bare pointer.
    engine::Ref<IngameOffer> self(this);
    reward->TryClaimReward([self](const IngameOfferReward::ClaimResult& result) {
        IngameOffer* offer = self.Get();
        if (!offer) return;
        // Switched on before the result is looked at, so a refused claim leaves the offer
        // pressable for another try.
        offer->SetPressable(true);
        if (offer->settings_) offer->settings_->ApplyReaction(result.claimed);
        if (!result.claimed) return;
        // The handler is looked up again because it may have been dropped while the claim ran.
        // Without it the offer removes itself, with no animation.
        if (std::shared_ptr<IngameOfferHandler> owner = offer->offerHandler_.lock())
            owner->RemoveOffer(result.animated, true);
        else
            offer->Remove(false, nullptr);
    });
}

void IngameOffer::Remove(bool animated, std::function<void()> callback) {
    IngameOfferAnimation* animation = animationComponent.Get();
    if (animated && isAnimatedDestoy && animation) {
        engine::Ref<IngameOffer> self(this);
        // The callback runs even if the offer is destroyed during the flight; only the return to
        // the pool is skipped then.
        animation->ApplyAnimation(IngameOfferAnimation::Type::Remove, [self, callback = std::move(callback)] {
            if (callback) callback();
            if (IngameOffer* offer = self.Get()) offer->ReturnToPool();
        });
        // Needed because the callback has been moved into the lambda, and the lines below would
        // pool the offer before its flight ends.
        return;
    }
    if (callback) callback();
    ReturnToPool();
}

void IngameOffer::ReturnToPool() {
    framework::ObjectPoolHelper::ReturnToPool(GetGameObject());
}

void IngameOffer::OnReturnToPool() {
    // An earlier event or press may have left the collider off, and the next use must not inherit
    // that.
    SetPressable(true);
}

void DescribeType(lang::TypeBuilder<IngameOffer>& t) {
    t.Named("Game.IngameOffer")
        .Base<engine::Behaviour>()
        .Interface<IInteractionHandler>()
        .Interface<framework::IPoolCallback>()
        .Field("offerReward", &IngameOffer::offerReward)
        .Field("animationComponent", &IngameOffer::animationComponent)
        .Field("offerCollider", &IngameOffer::offerCollider)
        .Field("isAnimatedDestoy", &IngameOffer::isAnimatedDestoy);
}

}  // namespace game

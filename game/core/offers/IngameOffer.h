#pragma once
// The offer object the player presses: a pooled template carrying its reward, its motion and the collider
// that takes the press (through InteractionReporter). Shown, it flies under the offers' controller and gives
// its settings a negative reaction; pressed, it asks its reward, unless a screen blocks offer touches. It
// stops taking presses when any bird starts to leave, when the figure dies and when the ammunition runs
// out, and takes them again at the next level start and when it goes back to its pool. Main thread.

#include <functional>
#include <memory>

#include "framework/pools/IPoolCallback.h"
#include "game/shell/views/InteractionReporter.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/lang/Event.h"

namespace engine {
class Collider2D;
class Transform;
}  // namespace engine

namespace game {

class IngameOfferAnimation;
class IngameOfferAnimationSettings;
class IngameOfferHandler;
class IngameOfferReward;
class IngameOfferSettings;

class IngameOffer : public engine::Behaviour, public IInteractionHandler, public framework::IPoolCallback {
  public:
    /// Designer values.
    engine::Ref<IngameOfferReward> offerReward;
    engine::Ref<IngameOfferAnimation> animationComponent;
    engine::Ref<engine::Collider2D> offerCollider;
    /// Whether a removal may fly the offer away.
    bool isAnimatedDestoy = true;

    /// Takes the settings it is shown for and its handler (held weakly), and hands the reward its settings
    /// and the motion its designer data.
    void Initialize(std::shared_ptr<IngameOfferSettings> settings, std::weak_ptr<IngameOfferHandler> handler,
                    std::shared_ptr<IngameOfferAnimationSettings> animationSettings);
    /// Flies in under `root`: collider on, Spawn played, a negative reaction, "bonus_show".
    void Spawn(engine::Transform* root);
    /// Flies away first when `animated` and allowed; then `callback` runs and the offer goes back to its
    /// pool.
    void Remove(bool animated, std::function<void()> callback);

    /// A press: "bonus_click", then the reward decides; a claim removes the offer through its handler.
    void OnPress() override;

    void OnCreateFromPool() override {}
    void OnReturnToPool() override;
    void OnPop() override {}
    void OnPush() override {}

    const std::shared_ptr<IngameOfferSettings>& Settings() const { return settings_; }
    bool IsPressable() const;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void SetPressable(bool value);
    void DisablePresses() { SetPressable(false); }
    void EnablePresses() { SetPressable(true); }
    std::string Placement() const;
    void ReturnToPool();

    std::shared_ptr<IngameOfferSettings> settings_;
    std::weak_ptr<IngameOfferHandler> offerHandler_;
    lang::SubscriptionSet subscriptions_;
};

/// "Game.IngameOffer": offerReward, animationComponent, offerCollider, isAnimatedDestoy.
void DescribeType(lang::TypeBuilder<IngameOffer>& t);

}  // namespace game

#pragma once
// The claim effect of the bird's offers: the bird opens its box at once, and a moment later (when the lid
// flies off) the explosion plays below the effect object, where the box hangs, following the offer.
// Main thread.

#include <functional>
#include <memory>

#include "game/core/offers/IngameOfferVFX.h"
#include "platform/engine/core/Ref.h"

namespace engine {
class Template;
}

namespace game {

class IngameOfferBirdAnimation;

class IngameOfferExplodeVFX : public IngameOfferVFX {
  public:
    /// World units below the effect object: the box hangs there under the bird.
    static constexpr float ExplodePositionOffsetY = -1.5f;
    /// Seconds (scaled) from the start of the unboxing to the explosion.
    static constexpr float ExplodeEffectDelay = 0.33f;

    /// Designer values: the pooled effect (an Effect template) and the bird that opens the box.
    std::shared_ptr<engine::Template> explodeVFX;
    engine::Ref<IngameOfferBirdAnimation> ingameOfferAnimation;

    /// `callback` runs when the unboxing has completed (at once, logged, without a bird).
    void Spawn(std::function<void()> callback) override;

  private:
    void PlayExplosion();
};

/// "Game.IngameOfferExplodeVFX": explodeVFX, ingameOfferAnimation.
void DescribeType(lang::TypeBuilder<IngameOfferExplodeVFX>& t);

}  // namespace game

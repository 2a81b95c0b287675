#pragma once
// The motion of an in-level offer, behind a base so that an offer template can pair any motion with its
// reward: Spawn brings the offer in, Idle moves it on, Remove takes it away and calls back once it is gone.
// The bird's flight (IngameOfferFlyAnimation) is the one the game has. Main thread.

#include <functional>
#include <memory>

#include "platform/engine/core/Behaviour.h"
#include "platform/lang/Type.h"

namespace game {

class IngameOfferAnimationSettings;
class IngameOfferHandler;

class IngameOfferAnimation : public engine::Behaviour {
  public:
    enum class Type {
        None = 0,
        Spawn = 1,
        Remove = 2,
        Idle = 3,
    };

    /// Takes the designer data and the handler that shows the offer (held weakly: a handler may be dropped
    /// while its offer flies).
    virtual void Initialize(std::shared_ptr<IngameOfferAnimationSettings> settings,
                            std::weak_ptr<IngameOfferHandler> handler) = 0;
    /// Plays `type`; `callback` (may be empty) is kept and, for Remove, runs when the offer has gone.
    virtual void ApplyAnimation(Type type, std::function<void()> callback) = 0;

  protected:
    IngameOfferAnimation() = default;
};

/// "Game.IngameOfferAnimation" (abstract); "Game.IngameOfferAnimation+Type".
void DescribeType(lang::TypeBuilder<IngameOfferAnimation>& t);
void DescribeType(lang::TypeBuilder<IngameOfferAnimation::Type>& t);

}  // namespace game

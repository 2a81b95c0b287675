#pragma once
// Something in the line of fire between the shooter and the figure: it takes the shells that end on it, pays
// coins for the damage it takes (no more than the health it had) and goes when its health drops below zero.
// Hits on an obstacle that is already going are ignored. Main thread.

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/lang/Type.h"

namespace game {

class IngameCurrencySpawner;
class Shell;

class Obstacle : public engine::Behaviour {
  public:
    float Health = 0.0f;

    /// The hit of a shell that ended on the obstacle.
    virtual void OnShellHit(const Shell& shell);

  protected:
    void Start() override;

  private:
    engine::Ref<IngameCurrencySpawner> coinSpawner_;
};

/// "Game.Obstacle": Health.
void DescribeType(lang::TypeBuilder<Obstacle>& t);

}  // namespace game

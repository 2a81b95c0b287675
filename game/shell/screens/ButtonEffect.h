#pragma once
// Plays a particle effect (with its children) on every click of the button on its object. Main thread.

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/lang/Type.h"

namespace engine {
class Button;
class ParticleSystem;
}  // namespace engine

namespace game {

class ButtonEffect : public engine::Behaviour {
  public:
    /// May be empty: then a click plays nothing.
    engine::Ref<engine::ParticleSystem> onClickEffect;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void OnClick();
    engine::Ref<engine::Button> button_;
};

/// "Game.ButtonEffect": onClickEffect.
void DescribeType(lang::TypeBuilder<ButtonEffect>& t);

}  // namespace game

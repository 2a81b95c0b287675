#pragma once
// Plays a particle effect (with its children) on every click of the button on its object. Main thread.

#include "game/shell/screens/ButtonClickListener.h"
#include "platform/engine/core/Ref.h"
#include "platform/lang/Type.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace game {

class ButtonEffect : public ButtonClickListener {
  public:
    /// May be empty: then a click plays nothing.
    engine::Ref<engine::ParticleSystem> onClickEffect;

  protected:
    void OnClick() override;
};

/// "Game.ButtonEffect": onClickEffect.
void DescribeType(lang::TypeBuilder<ButtonEffect>& t);

}  // namespace game

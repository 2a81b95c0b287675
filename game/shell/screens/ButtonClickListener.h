#pragma once
// The base of the small button helpers: it listens to the clicks of the button on its object from its
// creation to its destruction and hands each to OnClick. Main thread.

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/lang/Type.h"

namespace engine {
class Button;
}

namespace game {

class ButtonClickListener : public engine::Behaviour {
  protected:
    ButtonClickListener() = default;
    virtual void OnClick() = 0;
    void Awake() override;
    void OnDestroy() override;

  private:
    void Clicked() { OnClick(); }
    engine::Ref<engine::Button> button_;
};

/// "Game.ButtonClickListener" (abstract).
void DescribeType(lang::TypeBuilder<ButtonClickListener>& t);

}  // namespace game

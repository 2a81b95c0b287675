#pragma once
// Asks for a haptic on every click of the button on its object (nothing while vibration is off in the
// settings). Main thread.

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/lang/Type.h"
#include "platform/sdk/haptics/Haptics.h"

namespace engine {
class Button;
}

namespace game {

class ButtonVibration : public engine::Behaviour {
  public:
    sdk::HapticType onClickVibration = sdk::HapticType::None;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void OnClick();
    engine::Ref<engine::Button> button_;
};

/// "Game.ButtonVibration": onClickVibration.
void DescribeType(lang::TypeBuilder<ButtonVibration>& t);

}  // namespace game

#pragma once
// Asks for a haptic on every click of the button on its object (nothing while vibration is off in the
// settings). Main thread.

#include "game/shell/screens/ButtonClickListener.h"
#include "platform/engine/core/Ref.h"
#include "platform/lang/Type.h"
#include "platform/sdk/haptics/Haptics.h"

namespace game {

class ButtonVibration : public ButtonClickListener {
  public:
    sdk::HapticType onClickVibration = sdk::HapticType::None;

  protected:
    void OnClick() override;
};

/// "Game.ButtonVibration": onClickVibration.
void DescribeType(lang::TypeBuilder<ButtonVibration>& t);

}  // namespace game

/*
 * Answers each click passed on by the base class by sending the chosen haptic type to the
 * vibration manager, if there is one.
 */
#include "game/shell/screens/ButtonVibration.h"

#include "game/core/audio/VibrationManager.h"

namespace game {

void ButtonVibration::OnClick() {
    if (VibrationManager* vibration = VibrationManager::Instance())
        vibration->PlayVibration(onClickVibration);
}

void DescribeType(lang::TypeBuilder<ButtonVibration>& t) {
    t.Named("Game.ButtonVibration")
        .Base<ButtonClickListener>()
        .Field("onClickVibration", &ButtonVibration::onClickVibration);
}

}  // namespace game

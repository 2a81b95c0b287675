#include "game/shell/screens/ButtonVibration.h"

#include "game/core/audio/VibrationManager.h"
#include "platform/engine/ui/Button.h"

namespace game {

void ButtonVibration::Awake() {
    button_ = GetComponent<engine::Button>();
    if (button_) button_->OnClick().AddListener(lang::Delegate<void()>(this, &ButtonVibration::OnClick));
}

void ButtonVibration::OnDestroy() {
    if (button_) button_->OnClick().RemoveListener(lang::Delegate<void()>(this, &ButtonVibration::OnClick));
}

void ButtonVibration::OnClick() {
    if (VibrationManager* vibration = VibrationManager::Instance())
        vibration->PlayVibration(onClickVibration);
}

void DescribeType(lang::TypeBuilder<ButtonVibration>& t) {
    t.Named("Game.ButtonVibration")
        .Base<engine::Behaviour>()
        .Field("onClickVibration", &ButtonVibration::onClickVibration);
}

}  // namespace game

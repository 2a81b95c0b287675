#include "game/shell/screens/ButtonEffect.h"

#include "platform/engine/render/ParticleSystem.h"
#include "platform/engine/ui/Button.h"

namespace game {

void ButtonEffect::Awake() {
    button_ = GetComponent<engine::Button>();
    if (button_) button_->OnClick().AddListener(lang::Delegate<void()>(this, &ButtonEffect::OnClick));
}

void ButtonEffect::OnDestroy() {
    if (button_) button_->OnClick().RemoveListener(lang::Delegate<void()>(this, &ButtonEffect::OnClick));
}

void ButtonEffect::OnClick() {
    if (engine::ParticleSystem* effect = onClickEffect.Get()) effect->Play(true);
}

void DescribeType(lang::TypeBuilder<ButtonEffect>& t) {
    t.Named("Game.ButtonEffect")
        .Base<engine::Behaviour>()
        .Field("onClickEffect", &ButtonEffect::onClickEffect);
}

}  // namespace game

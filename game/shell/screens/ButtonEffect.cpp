/*
 * Answers each click passed on by the base class by playing the assigned particle effect, where
 * true includes its children.
 */
#include "game/shell/screens/ButtonEffect.h"

#include "platform/engine/render/ParticleSystem.h"

namespace game {

void ButtonEffect::OnClick() {
    if (engine::ParticleSystem* effect = onClickEffect.Get()) effect->Play(true);
}

void DescribeType(lang::TypeBuilder<ButtonEffect>& t) {
    t.Named("Game.ButtonEffect")
        .Base<ButtonClickListener>()
        .Field("onClickEffect", &ButtonEffect::onClickEffect);
}

}  // namespace game

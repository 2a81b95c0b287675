/*
 * Ties a handler to the clicks of the button beside it; an object without a button is left alone.
 */
#include "game/shell/screens/ButtonClickListener.h"

#include "platform/engine/ui/Button.h"

namespace game {

void ButtonClickListener::Awake() {
    button_ = GetComponent<engine::Button>();
    if (button_) button_->OnClick().AddListener(lang::Delegate<void()>(this, &ButtonClickListener::Clicked));
}

void ButtonClickListener::OnDestroy() {
    // The delegate is built anew, so it must name the same object and method as in Awake.
    if (button_)
        button_->OnClick().RemoveListener(lang::Delegate<void()>(this, &ButtonClickListener::Clicked));
}

void DescribeType(lang::TypeBuilder<ButtonClickListener>& t) {
    t.Named("Game.ButtonClickListener").Base<engine::Behaviour>();
}

}  // namespace game

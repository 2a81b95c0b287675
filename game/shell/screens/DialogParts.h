#pragma once
// Small pieces the reward and prompt dialogs share: a designer reference that may be empty, a button's
// press wired and unwired by the handler's identity, and the dimmed backdrop played for a screen's show or
// hide time. Main thread.

#include <string>
#include <utility>

#include "game/shell/screens/TweenImageColor.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

namespace game::dialog {

inline void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* target = object.Get()) target->SetActive(active);
}

inline void SetText(const engine::Ref<engine::Text>& text, std::string value) {
    if (engine::Text* target = text.Get()) target->SetText(std::move(value));
}

inline void SetInteractable(const engine::Ref<engine::Button>& button, bool on) {
    if (engine::Button* target = button.Get()) target->SetInteractable(on);
}

/// Adds (or removes) `handler` of `owner` as the button's press listener.
template <class Owner>
void Wire(const engine::Ref<engine::Button>& button, Owner* owner, void (Owner::*handler)(), bool add) {
    engine::Button* target = button.Get();
    if (!target) return;
    if (add)
        target->OnClick().AddListener(lang::Delegate<void()>(owner, handler));
    else
        target->OnClick().RemoveListener(lang::Delegate<void()>(owner, handler));
}

/// The backdrop fades in (forward) or out over `seconds`.
inline void PlayBackdrop(const engine::Ref<TweenImageColor>& backdrop, float seconds, bool forward) {
    if (TweenImageColor* fade = backdrop.Get()) {
        fade->Duration = seconds;
        fade->Play(nullptr, forward);
    }
}

}  // namespace game::dialog

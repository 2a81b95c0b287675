#pragma once
// A screen's click handlers on its buttons, added when the screen is made and removed when it goes; a button
// the template does not set is skipped. Main thread.

#include <cstddef>
#include <utility>

#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Button.h"
#include "platform/lang/Delegate.h"

namespace game {

template <class T>
using ButtonHandler = std::pair<engine::Ref<engine::Button>*, void (T::*)()>;

template <class T, std::size_t N>
void WireButtons(T* screen, const ButtonHandler<T> (&handlers)[N], bool add) {
    for (const auto& [button, handler] : handlers) {
        engine::Button* target = button->Get();
        if (!target) continue;
        if (add)
            target->OnClick().AddListener(lang::Delegate<void()>(screen, handler));
        else
            target->OnClick().RemoveListener(lang::Delegate<void()>(screen, handler));
    }
}

}  // namespace game

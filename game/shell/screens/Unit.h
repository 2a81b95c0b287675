#pragma once
// The base of every screen, dialog and of the arena: shown with two callbacks, it reports once that it is
// shown (Showed) and once that it is hidden with a result of type T (Hided). A plain unit does its own
// showing; UIUnit and UITweensUnit add a canvas and slides. Missing callbacks become ones that do nothing.
// A new Show replaces the stored callbacks. Main thread.

#include <functional>
#include <utility>

#include "platform/engine/core/Behaviour.h"
#include "platform/lang/Type.h"

namespace game {

template <class T>
class Unit : public engine::Behaviour {
  public:
    using HidedCallback = std::function<void(const T&)>;
    using ShowedCallback = std::function<void()>;

    /// Stores the callbacks. Nothing else: a plain unit shows itself.
    virtual void Show(HidedCallback onHided, ShowedCallback onShowed);
    /// Calls the stored shown callback.
    virtual void Showed() { onShowed_(); }
    /// Calls the stored hidden callback with the result.
    virtual void Hided(const T& result) { onHided_(result); }

  protected:
    Unit() = default;

  private:
    HidedCallback onHided_ = [](const T&) {};
    ShowedCallback onShowed_ = [] {};
};

/// "Game.Unit`1".
template <class T>
void DescribeType(lang::TypeBuilder<Unit<T>>& t) {
    t.template Generic<T>("Game.Unit`1").template Base<engine::Behaviour>();
}

template <class T>
void Unit<T>::Show(HidedCallback onHided, ShowedCallback onShowed) {
    onHided_ = onHided ? std::move(onHided) : HidedCallback([](const T&) {});
    onShowed_ = onShowed ? std::move(onShowed) : ShowedCallback([] {});
}

}  // namespace game

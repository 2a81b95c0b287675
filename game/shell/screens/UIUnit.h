#pragma once
// A unit drawn on a canvas: Show activates its object, Hided deactivates it, and all user-interface input
// is off from Show to Showed and from Hide to Hided (EventSystemController). Hide only starts the way out:
// the subclass or its slides call Hided when the screen has gone. Hided switches input on before it calls
// the caller's callback, so a screen opened from inside that callback switches it off again in its own Show.
// Main thread.

#include "game/shell/screens/EventSystemController.h"
#include "game/shell/screens/Unit.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/ui/Canvas.h"

namespace game {

template <class T>
class UIUnit : public Unit<T> {
  public:
    using typename Unit<T>::HidedCallback;
    using typename Unit<T>::ShowedCallback;

    void Show(HidedCallback onHided, ShowedCallback onShowed) override {
        Unit<T>::Show(std::move(onHided), std::move(onShowed));
        this->GetGameObject()->SetActive(true);
        EventSystemController::DisableEventSystem();
    }
    void Showed() override {
        EventSystemController::EnableEventSystem();
        Unit<T>::Showed();
    }
    /// Switches input off; the way out is the subclass's.
    virtual void Hide(const T& result) {
        (void)result;
        EventSystemController::DisableEventSystem();
    }
    void Hided(const T& result) override {
        EventSystemController::EnableEventSystem();
        this->GetGameObject()->SetActive(false);
        Unit<T>::Hided(result);
    }

  protected:
    UIUnit() = default;
    /// Runs when the component is created: the canvas of its object draws for the main camera.
    virtual void OnCreate() {
        if (auto* canvas = this->template GetComponent<engine::Canvas>())
            canvas->SetWorldCamera(engine::Camera::Main());
    }
    void Awake() override { OnCreate(); }
};

/// "Game.UIUnit`1".
template <class T>
void DescribeType(lang::TypeBuilder<UIUnit<T>>& t) {
    t.template Generic<T>("Game.UIUnit`1").template Base<Unit<T>>();
}

}  // namespace game

#pragma once
// The user interface's side of pointer presses. Presses go to the interface first: the UI event system
// implements this and registers with Input::AddPointerRaycaster; a press it takes (and its release) reaches
// no collider, and its moves and its release come back to the raycaster that took it. Without a registered
// raycaster every press goes to the colliders.

#include "platform/engine/math/Vector2.h"

namespace engine {

class IPointerRaycaster {
  public:
    virtual ~IPointerRaycaster() = default;
    /// Whether the interface takes a press at this screen point (pixels, origin bottom left): something that
    /// receives pointer events lies there and input is switched on. Called in the input phase, main thread.
    virtual bool TakesPress(Vector2 screenPosition) = 0;
    /// The press it took moved while held (screen pixels).
    virtual void PressMoved(Vector2 screenPosition) { (void)screenPosition; }
    /// The press it took ended here. Not called when the raycaster was removed meanwhile.
    virtual void PressReleased(Vector2 screenPosition) { (void)screenPosition; }
};

}  // namespace engine

#pragma once
// Implemented by components that want presses of their object's colliders (the arena's tap zone, a flying
// offer). A press goes to the nearest collider under the pointer unless the user interface takes it
// (IPointerRaycaster); touches press as the left mouse button does (the first finger only). Calls come in
// the engine's input phase, to the object's active and enabled components in component order.

namespace engine {

class IMouseHandler {
  public:
    virtual ~IMouseHandler() = default;
    /// The left button (or the first finger) went down over this object's collider.
    virtual void OnMouseDown() {}
    /// The press that began on this object's collider ended, wherever the pointer is now.
    virtual void OnMouseUp() {}
    /// The same, when the pointer is still over the pressed collider (after OnMouseUp).
    virtual void OnMouseUpAsButton() {}
};

}  // namespace engine

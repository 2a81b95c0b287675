#pragma once
// What the event system tells components about the pointer, and the handler interfaces it calls. A handler
// is looked for on the object under the pointer and then on each parent up to the first object that has
// an active, enabled component with the interface; every such component on that object is called, in
// component order.
//
// A press goes to the object's IPointerDownHandler (else its IPointerClickHandler); the release goes to
// the same object (IPointerUpHandler), and a click follows when the release is over the same click
// handler and no drag took the press over. A drag begins once the pointer has moved pixelDragThreshold
// pixels from the press, and goes to the IDragHandler found from the pressed object up.

#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/ui/RaycastResult.h"

namespace engine {

class GameObject;

struct PointerEventData {
    /// Screen pixels, origin bottom left.
    Vector2 position;
    /// Since the last event.
    Vector2 delta;
    Vector2 pressPosition;
    int button = 0;
    /// What is under the pointer now, and what was under it at the press.
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    /// The object that took the press, the topmost object hit, the object being dragged.
    Ref<GameObject> pointerPress;
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> pointerDrag;
    bool eligibleForClick = false;
    bool dragging = false;
    /// Cleared by an IInitializePotentialDragHandler to start dragging at the first move.
    bool useDragThreshold = true;
    /// Set by a handler that took the event; the event system does not read it.
    bool used = false;

    void Use() { used = true; }
};

class IPointerDownHandler {
  public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

class IPointerUpHandler {
  public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

class IPointerClickHandler {
  public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

class IInitializePotentialDragHandler {
  public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};

class IBeginDragHandler {
  public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

class IDragHandler {
  public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

class IEndDragHandler {
  public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine

#pragma once
// Routes pointer presses to the user interface: one switch for all of its input. While an event system is
// enabled it takes every press that lands on a pressable graphic (a graphic with raycastTarget, not under
// a CanvasGroup that stops raycasts, on a canvas with an enabled GraphicRaycaster); such a press and its
// release reach no 2D collider. Presses elsewhere go on to the colliders. Switched off, the interface takes
// nothing and a press in progress ends without a click (its down handler gets its up, a drag its end).
//
// The handlers (EventInterfaces.h) run in the engine's input phase, in the order the pointer events
// arrived. The last event system enabled is the current one; its presses are the ones handled. Main thread.

#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/input/IPointerRaycaster.h"
#include "platform/engine/ui/EventInterfaces.h"
#include "platform/engine/ui/RaycastResult.h"
#include "platform/lang/Event.h"

namespace engine {

class EventSystem : public Behaviour, public IPointerRaycaster {
  public:
    EventSystem() = default;

    /// The last enabled event system, or null.
    static EventSystem* Current();

    /// Pixels the pointer must move from the press before a drag begins (10 unless set).
    int PixelDragThreshold() const { return pixelDragThreshold_; }
    void SetPixelDragThreshold(int pixels) { pixelDragThreshold_ = pixels; }

    /// Every pressable graphic under a screen point, topmost first.
    void RaycastAll(Vector2 screenPosition, std::vector<RaycastResult>& results) const;
    /// Whether the mouse (or the first finger) is over a pressable graphic now.
    bool IsPointerOverGameObject() const;
    /// The press in progress (empty handles when none).
    const PointerEventData& CurrentPointer() const { return pointer_; }

    bool TakesPress(Vector2 screenPosition) override;
    void PressMoved(Vector2 screenPosition) override;
    void PressReleased(Vector2 screenPosition) override;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend void DescribeType(lang::TypeBuilder<EventSystem>& t);

    RaycastResult RaycastTop(Vector2 screenPosition) const;
    void Move(Vector2 screenPosition);
    void CancelPress();

    int pixelDragThreshold_ = 10;
    PointerEventData pointer_;
    bool pressing_ = false;
    lang::Subscription registration_;
};

/// "Engine.EventSystem": pixelDragThreshold.
void DescribeType(lang::TypeBuilder<EventSystem>& t);

}  // namespace engine

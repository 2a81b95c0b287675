/*
 * Turns one pointer's press, moves and release into handler calls on game objects. Enabled systems
 * sit in a shared list, and the last one in it is the one that accepts presses. TakesPress
 * raycasts, fills pointer_ and picks the pressed object and the drag object; Move then starts and
 * continues the drag, and PressReleased sends the up, the click and the end of the drag in that
 * order. CancelPress closes a press without a click, both on disabling and before a new press. The
 * pressing_ flag tells moves, releases and cancels whether there is a press to act on.
 */
#include "platform/engine/ui/EventSystem.h"

#include <algorithm>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/ui/CanvasSystem.h"
#include "platform/lang/Type.h"

namespace engine {
namespace {

// Kept in the order of enabling. The pointers are not owned; OnDisable takes each system out
// again.
std::vector<EventSystem*>& Systems() {
    static std::vector<EventSystem*> systems;
    return systems;
}

template <class T>
bool HasHandler(const GameObject* object) {
    for (T* handler : object->GetComponents<T>()) {
        // The handler interfaces do not derive from Component, so reaching the component's state
        // takes a cross-cast. The test matches the one in Execute, so an object whose handlers are
        // all disabled is passed over and the search goes on to its parent.
        auto* c = dynamic_cast<Component*>(handler);
        if (c->IsActiveAndEnabled() && !c->IsDestroyPending()) return true;
    }
    return false;
}

// The object at or above `from` that handles T, or null.
template <class T>
GameObject* HandlerOf(GameObject* from) {
    // Starts with the object itself, so the nearest handler wins over one further up; a null start
    // gives null.
    for (Transform* t = from ? from->GetTransform() : nullptr; t; t = t->Parent())
        if (HasHandler<T>(t->GetGameObject())) return t->GetGameObject();
    return nullptr;
}

// Calls every live T of `target`; true when there was one.
template <class T, class F>
bool Execute(GameObject* target, const char* what, F call) {
    if (!target || !target->ActiveInHierarchy()) return false;
    bool any = false;
    for (T* handler : target->GetComponents<T>()) {
        auto* c = dynamic_cast<Component*>(handler);
        // Checked just before each call, because a handler called earlier in this loop may have
        // disabled or destroyed a later one.
        if (!c->IsActiveAndEnabled() || c->IsDestroyPending()) continue;
        any = true;
        World::Guard(*c, what, [&] { call(*handler); });
    }
    return any;
}

}  // namespace

EventSystem* EventSystem::Current() {
    return Systems().empty() ? nullptr : Systems().back();
}

void EventSystem::OnEnable() {
    Systems().push_back(this);
    registration_ = Input::AddPointerRaycaster(*this);
}

void EventSystem::OnDisable() {
    // Comes first so that the pressed object still gets its up, and a running drag its end, before
    // the system leaves the list.
    CancelPress();
    registration_.Reset();
    auto& list = Systems();
    // Removing the last entry makes the system enabled before it current again; removing an
    // earlier one leaves the current system as it was.
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void EventSystem::RaycastAll(Vector2 screenPosition, std::vector<RaycastResult>& results) const {
    // Uses Find, which never creates a canvas system; without one, the results stay as they were
    // passed in.
    if (CanvasSystem* system = CanvasSystem::Find()) system->RaycastAll(screenPosition, results);
}

RaycastResult EventSystem::RaycastTop(Vector2 screenPosition) const {
    std::vector<RaycastResult> hits;
    RaycastAll(screenPosition, hits);
    return hits.empty() ? RaycastResult{} : hits.front();
}

bool EventSystem::IsPointerOverGameObject() const {
    Vector3 p = Input::MousePosition();
    return RaycastTop({p.x, p.y}).IsValid();
}

bool EventSystem::TakesPress(Vector2 screenPosition) {
    // Each enabled system is registered for pointers, so the ones that are not current must
    // decline here.
    if (!IsActiveAndEnabled() || Current() != this) return false;
    // A press still open when the next one arrives is closed first, as pointer_ holds a single
    // press.
    CancelPress();
    RaycastResult hit = RaycastTop(screenPosition);
    if (!hit.IsValid()) return false;

    // Filled in before the first handler runs, because handlers receive pointer_ itself by
    // reference.
    pointer_ = PointerEventData{};
    pointer_.position = pointer_.pressPosition = screenPosition;
    pointer_.pointerCurrentRaycast = pointer_.pointerPressRaycast = hit;
    pointer_.eligibleForClick = true;
    pressing_ = true;
    GameObject* target = hit.gameObject;
    GameObject* pressed = HandlerOf<IPointerDownHandler>(target);
    // An object that only handles clicks is remembered without being called, so that the release
    // can compare it with the click handler found then.
    if (pressed)
        Execute<IPointerDownHandler>(pressed, "OnPointerDown", [&](auto& h) { h.OnPointerDown(pointer_); });
    else
        pressed = HandlerOf<IPointerClickHandler>(target);
    pointer_.pointerPress = pressed;
    pointer_.rawPointerPress = target;
    // Searched for separately from the pressed object, so a button inside a draggable panel can
    // take the press while the panel is set up to take the drag.
    GameObject* drag = HandlerOf<IDragHandler>(target);
    pointer_.pointerDrag = drag;
    if (drag)
        Execute<IInitializePotentialDragHandler>(drag, "OnInitializePotentialDrag",
                                                 [&](auto& h) { h.OnInitializePotentialDrag(pointer_); });
    // Taken even if no handler was found: hitting a pressable graphic is enough.
    return true;
}

void EventSystem::Move(Vector2 screenPosition) {
    // Must be worked out before the old position is overwritten on the next line.
    pointer_.delta = screenPosition - pointer_.position;
    pointer_.position = screenPosition;
    pointer_.pointerCurrentRaycast = RaycastTop(screenPosition);
    GameObject* drag = pointer_.pointerDrag.Get();
    // Without a drag handler the press stays eligible for a click however far the pointer travels.
    if (!drag) return;
    if (!pointer_.dragging) {
        // Measured from the press and not from the last event, so slow movement adds up. With a
        // threshold of 10, a press at (100, 100) starts dragging at (106, 108), exactly 10 away,
        // but not at (106, 107), about 9.2 away.
        float moved = (screenPosition - pointer_.pressPosition).Magnitude();
        if (pointer_.useDragThreshold && moved < static_cast<float>(pixelDragThreshold_)) return;
        Execute<IBeginDragHandler>(drag, "OnBeginDrag", [&](auto& h) { h.OnBeginDrag(pointer_); });
        // Set after the begin handlers, which therefore still see dragging as false.
        pointer_.dragging = true;
    }
    // A drag takes the press over: the pressed object is released without a click.
    if (GameObject* pressed = pointer_.pointerPress.Get(); pressed && pressed != drag) {
        Execute<IPointerUpHandler>(pressed, "OnPointerUp", [&](auto& h) { h.OnPointerUp(pointer_); });
        // Emptied so that the release does not send a second up. An object that is both pressed
        // and dragged skips this block and keeps its press.
        pointer_.pointerPress.Reset();
        pointer_.rawPointerPress.Reset();
        pointer_.eligibleForClick = false;
    }
    // Read again because the handlers above can change pointerDrag through the event data.
    if (GameObject* still = pointer_.pointerDrag.Get())
        Execute<IDragHandler>(still, "OnDrag", [&](auto& h) { h.OnDrag(pointer_); });
}

void EventSystem::PressMoved(Vector2 screenPosition) {
    if (pressing_) Move(screenPosition);
}

void EventSystem::PressReleased(Vector2 screenPosition) {
    if (!pressing_) return;
    // A release at a new place counts as a last move, which may itself begin a drag. At the same
    // place only the hit is refreshed, since the graphics under a still pointer may have changed.
    if (screenPosition != pointer_.position)
        Move(screenPosition);
    else
        pointer_.pointerCurrentRaycast = RaycastTop(screenPosition);
    // Cleared before the handlers run, so one that disables this system finds no press to cancel
    // and the up is not sent twice.
    pressing_ = false;
    GameObject* pressed = pointer_.pointerPress.Get();
    if (pressed)
        Execute<IPointerUpHandler>(pressed, "OnPointerUp", [&](auto& h) { h.OnPointerUp(pointer_); });
    // Looked up from what is under the pointer now. If a child took the press with its down
    // handler and the click handler sits on its parent, the two differ and no click follows.
    GameObject* clickHandler = HandlerOf<IPointerClickHandler>(pointer_.pointerCurrentRaycast.gameObject);
    if (pressed && pressed == clickHandler && pointer_.eligibleForClick)
        Execute<IPointerClickHandler>(pressed, "OnPointerClick",
                                      [&](auto& h) { h.OnPointerClick(pointer_); });
    // pointerDrag is set at the press already, so dragging decides whether there is a drag to end.
    if (GameObject* drag = pointer_.pointerDrag.Get(); drag && pointer_.dragging)
        Execute<IEndDragHandler>(drag, "OnEndDrag", [&](auto& h) { h.OnEndDrag(pointer_); });
    pointer_ = PointerEventData{};
}

void EventSystem::CancelPress() {
    if (!pressing_) return;
    pressing_ = false;
    // Lets the up handlers see from the event data that no click will follow.
    pointer_.eligibleForClick = false;
    if (GameObject* pressed = pointer_.pointerPress.Get())
        Execute<IPointerUpHandler>(pressed, "OnPointerUp", [&](auto& h) { h.OnPointerUp(pointer_); });
    if (GameObject* drag = pointer_.pointerDrag.Get(); drag && pointer_.dragging)
        Execute<IEndDragHandler>(drag, "OnEndDrag", [&](auto& h) { h.OnEndDrag(pointer_); });
    pointer_ = PointerEventData{};
}

void DescribeType(lang::TypeBuilder<EventSystem>& t) {
    t.Named("Engine.EventSystem")
        .Base<Behaviour>()
        .Field("pixelDragThreshold", &EventSystem::pixelDragThreshold_);
}

}  // namespace engine

/*
 * Collects mouse, touch and key events and turns them, once per frame, into switch states, a touch
 * list and presses. Events wait in a queue, or in a list sorted by time, until the input phase
 * clears the last frame's edges, applies them in order and then works out the touch deltas. One
 * finger at a time may also drive mouse button 0, so touch and mouse share one press path. Press
 * picks the target, a registered raycaster first and otherwise the front collider under the point;
 * MovePress and Release then act on that target only.
 */
#include "platform/engine/input/InputSystem.h"

#include <SDL.h>

#include <algorithm>

#include "platform/engine/core/EngineModule.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"
#include "platform/engine/input/IDrawOrder.h"
#include "platform/engine/input/IMouseHandler.h"
#include "platform/engine/input/IPointerRaycaster.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/input/sdl/SdlInputSource.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/physics/PhysicsWorld2D.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/sdl/SdlHostWindow.h"
#include "platform/engine/time/Time.h"
#include "platform/lang/Exceptions.h"

namespace engine {
namespace {

// Null counts as not alive, so callers need no check of their own.
bool Alive(GameObject* object) {
    return object && !object->IsDestroyPending() && object->ActiveInHierarchy();
}

// Handlers run arbitrary game code, so the object is tested again before each one and the
// component's own state just before its call.
template <class Call>
void SendToHandlers(GameObject* object, const char* what, Call call) {
    if (!Alive(object)) return;
    for (IMouseHandler* handler : object->GetComponents<IMouseHandler>()) {
        if (!Alive(object)) return;  // an earlier handler deactivated or destroyed it
        auto* component = dynamic_cast<Component*>(handler);
        if (!component->IsActiveAndEnabled() || component->IsDestroyPending()) continue;
        World::Guard(*component, what, [&] { call(*handler); });
    }
}

// The scene's main camera as the pointer sees it: world x, y on its plane, depth along its view.
class MainCameraPointer final : public IPointerCamera {
  public:
    // Null until PointerCamera() first falls back to the main camera; it is set again on each such
    // call, so use the returned reference at once and do not keep it.
    Camera* camera = nullptr;
    Vector2 ScreenToWorld(Vector2 screenPosition) const override {
        Vector3 world = camera->ScreenToWorldPoint({screenPosition.x, screenPosition.y, 0.0f});
        return {world.x, world.y};
    }
    // A negative depth lies behind the camera; ColliderAt drops such colliders.
    float Depth(const Vector3& worldPosition) const override {
        return camera->WorldToScreenPoint(worldPosition).z;
    }
};

}  // namespace

InputSystem::InputSystem(Engine& engine) : mainCamera_(std::make_unique<MainCameraPointer>()) {
    inputHook_ = engine.OnInput().Subscribe(lang::Delegate<void()>(this, &InputSystem::RunInputPhase));
    // With another kind of window no device events are subscribed to, and input comes only through
    // Enqueue and Schedule. The callback shares ownership of the translator, which therefore lives
    // as long as the callback does.
    if (auto* window = dynamic_cast<SdlHostWindow*>(&engine.Window())) {
        auto source = std::make_shared<SdlInputSource>();
        windowEvents_ = window->OnSdlEvent().Subscribe([this, source](const SDL_Event& e) {
            InputEvent event;
            if (source->Translate(e, event)) Enqueue(event);
        });
    }
}

// Members are destroyed in reverse order of declaration, so the two subscriptions, declared last,
// go before the queues and switches that their callbacks use.
InputSystem::~InputSystem() = default;

InputSystem& InputSystem::Require(const char* caller) {
    World::Require(caller);
    return EngineModule<InputSystem>::Require(caller);
}

// Only the range 0 to 276 is checked. A value between the named keys, such as 20, passes and reads
// a slot that no named key uses.
int InputSystem::Index(KeyCode key) {
    int i = static_cast<int>(key);
    if (i < 0 || i >= kKeyCodeCount) throw lang::ArgumentOutOfRangeException("key", "Input: not a key code.");
    return i;
}

void InputSystem::Enqueue(const InputEvent& event) {
    queue_.push_back(event);
}

void InputSystem::Schedule(double realTime, const InputEvent& event) {
    // upper_bound places a new event after those with the same due time, so equal times keep their
    // call order: with 1.0, 2.0 and 3.0 waiting, another 2.0 goes in just before 3.0.
    auto at = std::upper_bound(timed_.begin(), timed_.end(), realTime,
                               [](double t, const Timed& x) { return t < x.due; });
    timed_.insert(at, Timed{realTime, event});
}

// Touches count only through the finger that drives button 0; other fingers do not make this true.
bool InputSystem::AnyHeld() const {
    return std::any_of(keys_.begin(), keys_.end(), [](const Switch& s) { return s.held; }) ||
           std::any_of(mouse_.begin(), mouse_.end(), [](const Switch& s) { return s.held; });
}

// The subscription removes the last registration of `item`; it may outlive this input system.
template <class T>
lang::Subscription InputSystem::Register(std::vector<T*> Registry::*list, T& item) {
    (registry_.get()->*list).push_back(&item);
    // A weak pointer makes the removal do nothing once the input system is gone. The list holds
    // plain pointers, so an item must stay alive while it is registered.
    std::weak_ptr<Registry> weak = registry_;
    return lang::Subscription([weak, list, p = &item] {
        if (auto registry = weak.lock()) {
            auto& items = registry.get()->*list;
            // The search runs from the back, so with [a, b, a] dropping a leaves [a, b]. A reverse
            // iterator's base() lies one past its element, hence the next().
            if (auto it = std::find(items.rbegin(), items.rend(), p); it != items.rend())
                items.erase(std::next(it).base());
        }
    });
}

// Raycasters are asked in order of registration, so the earliest one has first claim on a press.
lang::Subscription InputSystem::AddRaycaster(IPointerRaycaster& raycaster) {
    return Register(&Registry::raycasters, raycaster);
}

// The latest registration wins, and removing it brings back the one before.
lang::Subscription InputSystem::UseCamera(IPointerCamera& camera) {
    return Register(&Registry::cameras, camera);
}

const IPointerCamera& InputSystem::PointerCamera() {
    if (!registry_->cameras.empty()) return *registry_->cameras.back();
    if (Camera* main = Camera::Main()) {
        // The cast holds because the constructor always fills mainCamera_ with a
        // MainCameraPointer. The main camera is looked up on each call, since it can change
        // between presses.
        static_cast<MainCameraPointer&>(*mainCamera_).camera = main;
        return *mainCamera_;
    }
    return defaultCamera_;
}

// ================================================================================================
// The input phase
// ================================================================================================

void InputSystem::RunInputPhase() {
    // A down or up flag lasts until the next input phase. When none was set, the pass over all 280
    // switches is skipped.
    if (edges_) {  // some key or button went down or up last frame
        for (Switch& s : keys_) s.down = s.up = false;
        for (Switch& s : mouse_) s.down = s.up = false;
        edges_ = false;
    }
    // Ended and cancelled touches stay listed for one frame so that game code can see them, and go
    // here. Walking backwards keeps the indices still to visit valid after an erase; touches_ and
    // touchStarts_ must shrink together because they are matched by index.
    for (size_t i = touches_.size(); i-- > 0;) {
        if (touches_[i].phase == TouchPhase::Ended || touches_[i].phase == TouchPhase::Canceled) {
            touches_.erase(touches_.begin() + static_cast<std::ptrdiff_t>(i));
            touchStarts_.erase(touchStarts_.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            touches_[i].phase = TouchPhase::Stationary;
            touchStarts_[i] = touches_[i].position;
        }
    }
    double now = Time::RealtimeSinceStartupAsDouble();
    // The list is sorted, so the loop can stop at the first event not yet due. At 2.0 seconds,
    // events due at 1.5 and 2.0 move over and one due at 2.5 stays. They land behind events queued
    // directly since the last phase.
    while (!timed_.empty() && timed_.front().due <= now) {
        queue_.push_back(timed_.front().event);
        timed_.pop_front();
    }
    // Handlers called from Apply may queue new events. Taking the queue out first keeps this
    // loop's iterators valid and leaves those events for the next frame.
    std::vector<InputEvent> events = std::move(queue_);
    queue_.clear();
    for (const InputEvent& e : events) Apply(e);
    // Done after all events, so several moves add up: a touch that starts the frame at x 100 and
    // moves to 110, then 130, gets a delta of 30.
    for (size_t i = 0; i < touches_.size(); ++i)
        touches_[i].deltaPosition = touches_[i].position - touchStarts_[i];
}

void InputSystem::SetButton(int button, bool held) {
    Switch& s = mouse_[button];
    // Only a real change makes an edge. A press and release within one frame leave held false with
    // both down and up true, so a quick click is still seen. The button must already be within 0
    // to 2.
    if (s.held == held) return;
    s.held = held;
    (held ? s.down : s.up) = true;
    edges_ = true;
}

void InputSystem::Apply(const InputEvent& e) {
    auto findTouch = [this](int id) {
        return std::find_if(touches_.begin(), touches_.end(),
                            [id](const Touch& t) { return t.fingerId == id; });
    };
    auto isDown = [](const Touch& t) {
        return t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
    };
    switch (e.type) {
        case InputEventType::KeyDown:
        case InputEventType::KeyUp: {
            Switch& s = keys_[Index(e.key)];
            bool held = e.type == InputEventType::KeyDown;
            // A repeated KeyDown for a held key stops here, so down is set once per press.
            if (s.held == held) return;
            s.held = held;
            (held ? s.down : s.up) = true;
            edges_ = true;
            return;
        }
        case InputEventType::MouseMove:
            mousePosition_ = e.position;
            // While a finger drives button 0, its own TouchMove events move the press, and mouse
            // movement changes only the position.
            if (mouse_[0].held && primaryFinger_ < 0) MovePress(e.position);
            return;
        case InputEventType::MouseDown:
        case InputEventType::MouseUp: {
            if (e.id < 0 || e.id >= kMouseButtons) return;
            mousePosition_ = e.position;
            bool held = e.type == InputEventType::MouseDown;
            // Also drops a left MouseDown while a finger already holds button 0.
            if (mouse_[e.id].held == held) return;
            // The switch changes before the handlers run, so they read the new button state. Only
            // button 0 starts and ends presses; the others just keep their state.
            SetButton(e.id, held);
            if (e.id == 0) held ? Press(e.position) : Release(e.position);
            return;
        }
        case InputEventType::TouchBegin: {
            auto it = findTouch(e.id);
            if (it != touches_.end() && isDown(*it)) return;
            bool anyDown = std::any_of(touches_.begin(), touches_.end(), isDown);
            // The refused finger is remembered so that its later moves are dropped too. It stays
            // ignored until it lifts, even if the first finger leaves earlier.
            if (anyDown && !Time::MultiTouchEnabled()) {
                ignoredFingers_.push_back(e.id);
                return;
            }
            if (it != touches_.end()) {  // lifted and put down again in one frame
                // The old entry goes so that a finger id is listed once. This erase comes first
                // because it needs `it`, which the erase on touches_ invalidates.
                touchStarts_.erase(touchStarts_.begin() + (it - touches_.begin()));
                touches_.erase(it);
            }
            touches_.push_back(Touch{e.id, e.position, {}, TouchPhase::Began});
            touchStarts_.push_back(e.position);
            // Only a finger that lands while no other finger is down and the left button is free
            // becomes the driver. If fingers 1 and 2 are down and 1 lifts, 2 does not take over.
            if (primaryFinger_ < 0 && !anyDown && !mouse_[0].held) {
                primaryFinger_ = e.id;
                mousePosition_ = e.position;
                SetButton(0, true);
                Press(e.position);
            }
            return;
        }
        case InputEventType::TouchMove:
        case InputEventType::TouchEnd:
        case InputEventType::TouchCancel: {
            if (auto ignored = std::find(ignoredFingers_.begin(), ignoredFingers_.end(), e.id);
                ignored != ignoredFingers_.end()) {
                if (e.type != InputEventType::TouchMove) ignoredFingers_.erase(ignored);
                return;
            }
            auto it = findTouch(e.id);
            if (it == touches_.end() || !isDown(*it)) return;
            it->position = e.position;
            if (e.type == InputEventType::TouchMove) {
                // A touch that begins and moves in one frame keeps Began, so its start is not
                // hidden; the movement still shows in position and delta.
                if (it->phase != TouchPhase::Began) it->phase = TouchPhase::Moved;
            } else {
                it->phase = e.type == InputEventType::TouchEnd ? TouchPhase::Ended : TouchPhase::Canceled;
            }
            if (e.id != primaryFinger_) return;
            mousePosition_ = e.position;
            if (e.type == InputEventType::TouchMove) {
                MovePress(e.position);
                return;
            }
            // TouchCancel ends the press the same way as TouchEnd, with the button going up and
            // Release running.
            primaryFinger_ = -1;
            SetButton(0, false);
            Release(e.position);
            return;
        }
    }
}

// ================================================================================================
// Presses
// ================================================================================================

void InputSystem::Press(Vector2 screenPosition) {
    // Cleared first, so a press that hits nothing leaves no target from the previous one.
    pressTarget_ = PressTarget::None;
    pressed_.Reset();
    pressRaycaster_ = nullptr;
    // A copy, because TakesPress may add or remove registrations and so change the registry's own
    // vector during the loop.
    std::vector<IPointerRaycaster*> raycasters = registry_->raycasters;
    for (IPointerRaycaster* raycaster : raycasters) {
        bool takes = false;
        try {
            takes = raycaster->TakesPress(screenPosition);
        } catch (...) {
            // A raycaster that throws counts as not taking the press, and the next one is asked.
            World::ReportFailure(nullptr, "A pointer raycaster", std::current_exception());
        }
        if (takes) {
            pressTarget_ = PressTarget::Interface;
            pressRaycaster_ = raycaster;
            return;
        }
    }
    Collider2D* hit = ColliderAt(screenPosition);
    if (!hit) return;
    pressTarget_ = PressTarget::Collider;
    pressed_ = hit;
    SendToHandlers(hit->GetGameObject(), "OnMouseDown", [](IMouseHandler& h) { h.OnMouseDown(); });
}

// The stored pointer is only compared with the list, not followed, until it is found there. If the
// raycaster was removed during the press, the result is null and the rest of the press goes
// nowhere.
IPointerRaycaster* InputSystem::PressingRaycaster() const {
    if (pressTarget_ != PressTarget::Interface || !pressRaycaster_) return nullptr;
    const auto& list = registry_->raycasters;
    return std::find(list.begin(), list.end(), pressRaycaster_) != list.end() ? pressRaycaster_ : nullptr;
}

void InputSystem::MovePress(Vector2 screenPosition) {
    // A press on a collider gets no move calls; only a raycaster follows the pointer.
    IPointerRaycaster* raycaster = PressingRaycaster();
    if (!raycaster) return;
    try {
        raycaster->PressMoved(screenPosition);
    } catch (...) {
        World::ReportFailure(nullptr, "A pointer raycaster", std::current_exception());
    }
}

void InputSystem::Release(Vector2 screenPosition) {
    PressTarget target = pressTarget_;
    Collider2D* pressed = pressed_.Get();
    // Must run before the fields below are cleared, since it reads them. They are cleared before
    // any callback, so the press is already over when handlers run.
    IPointerRaycaster* raycaster = PressingRaycaster();
    pressTarget_ = PressTarget::None;
    pressed_.Reset();
    pressRaycaster_ = nullptr;
    if (raycaster) {
        try {
            raycaster->PressReleased(screenPosition);
        } catch (...) {
            World::ReportFailure(nullptr, "A pointer raycaster", std::current_exception());
        }
        return;
    }
    if (target != PressTarget::Collider || !pressed) return;
    GameObject* object = pressed->GetGameObject();
    SendToHandlers(object, "OnMouseUp", [](IMouseHandler& h) { h.OnMouseUp(); });
    // OnMouseUp goes to the pressed object wherever the pointer is now; OnMouseUpAsButton also
    // needs the same collider to be in front at the release point.
    if (ColliderAt(screenPosition) == pressed)
        SendToHandlers(object, "OnMouseUpAsButton", [](IMouseHandler& h) { h.OnMouseUpAsButton(); });
}

Collider2D* InputSystem::ColliderAt(Vector2 screenPosition) {
    PhysicsWorld2D* physics = PhysicsWorld2D::Find();
    if (!physics) return nullptr;
    physics->SyncTransforms();  // press what is shown now, not where the last step left it
    const IPointerCamera& camera = PointerCamera();
    std::vector<Collider2D*> hits;
    // The mask has every bit set but that of the ignored layer.
    physics->OverlapPoint(camera.ScreenToWorld(screenPosition), ~(1 << Input::kIgnoreRaycastLayer), hits);
    Collider2D* best = nullptr;
    float bestDepth = 0.0f;
    int bestLayer = 0, bestOrder = 0;
    for (Collider2D* c : hits) {  // oldest first, so a later one wins ties
        GameObject* object = c->GetGameObject();
        if (object->IsDestroyPending()) continue;
        float depth = camera.Depth(c->GetTransform()->Position());
        if (depth < 0.0f) continue;
        // An object without IDrawOrder ranks as layer 0, order 0.
        int layer = 0, order = 0;
        if (IDrawOrder* draw = object->GetComponent<IDrawOrder>()) {
            layer = draw->SortingLayerValue();
            order = draw->SortingOrder();
        }
        // Nearest wins, then the higher layer, then the higher order. At depth 10, layer 1 order 0
        // beats layer 0 order 5, but anything at depth 9 beats both.
        bool better =
            !best || depth < bestDepth ||
            (depth == bestDepth && (layer > bestLayer || (layer == bestLayer && order >= bestOrder)));
        if (better) {
            best = c;
            bestDepth = depth;
            bestLayer = layer;
            bestOrder = order;
        }
    }
    return best;
}

}  // namespace engine

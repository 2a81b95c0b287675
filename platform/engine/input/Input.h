#pragma once
// Keys, mouse and touches for the current frame, and where presses go.
//
// The state changes once per frame, in the engine's input phase (before fixed steps and Update): the
// events that arrived since (from the desktop window, or from ScriptedInput in tests and headless runs) are
// applied in order. "Down" and "Up" hold for the frame in which the change happened; a press and release
// within one frame shows both, and the key or button is not held afterwards.
//
// Touches. With Time::MultiTouchEnabled off, only one finger is followed: others put down while it is down
// are ignored until they are lifted. The first finger put down while no other is down presses the left
// mouse button and moves the mouse, as on a phone; the desktop mouse produces no touches.
//
// Presses. Each press of the left button (or the first finger) is offered first to the registered
// IPointerRaycasters (the user interface); when one takes it, the press and its release reach no collider,
// and the press's moves and its release go to that raycaster instead.
// Otherwise the press goes to the collider under the pointer that is nearest to the pointer camera (among
// equals: the one drawn on top, IDrawOrder, then the one enabled last); objects on layer 2 ("Ignore
// Raycast") are skipped. The pointer camera is the last one registered with UsePointerCamera, else the
// scene's main camera (Camera::Main), else DefaultPointerCamera; depth is the distance in front of it, and
// colliders behind it are never pressed. Its object's IMouseHandler components get OnMouseDown; the release
// goes to the same collider (OnMouseUp, then OnMouseUpAsButton when still over it). Main thread.

#include "platform/engine/input/KeyCode.h"
#include "platform/engine/input/Touch.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/lang/Event.h"

namespace engine {

class IPointerCamera;
class IPointerRaycaster;
class OrthographicPointerCamera;

class Input {
  public:
    /// Layer whose colliders presses pass through.
    static constexpr int kIgnoreRaycastLayer = 2;

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    /// Some key or mouse button is held.
    static bool AnyKey();

    /// 0 left, 1 right, 2 middle; ArgumentOutOfRangeException for others.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    /// Screen pixels, origin at the bottom left; z is 0.
    static Vector3 MousePosition();

    static int TouchCount();
    /// 0..TouchCount()-1 in the order the fingers went down; ArgumentOutOfRangeException otherwise.
    static Touch GetTouch(int index);

    /// Adds the user interface's press test (asked in registration order); the subscription removes it.
    [[nodiscard]] static lang::Subscription AddPointerRaycaster(IPointerRaycaster& raycaster);
    /// Makes `camera` the pointer camera until the subscription ends (the last registered wins), in place of
    /// the main camera.
    [[nodiscard]] static lang::Subscription UsePointerCamera(IPointerCamera& camera);
    /// The camera used while none is registered and no main camera is enabled; its settings can be changed.
    static OrthographicPointerCamera& DefaultPointerCamera();

    /// Registers KeyCode with the type registry (data names keys). The engine calls it when it is created.
    static void RegisterTypes();
};

}  // namespace engine
